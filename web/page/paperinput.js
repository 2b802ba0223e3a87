// The pupil's hands on the paper, turned into the engine's mouse calls in the lesson's pixels.
// A mouse works as on the desktop: the left button adds or drags, the right one deletes, every
// move is reported (the engine answers with the cursor). A touch screen has no right button
// and no hover: a tap adds (a left press and release where the finger lifted off), a drag
// moves (a left press where the finger went down, then its moves), and a long press deletes
// (a right press and release). A second finger is left alone.

const longPressMs = 500;
// A finger that moves less than this (CSS pixels) is still a tap or a long press.
const touchSlop = 8;

export function buttonOf(core, button) {
    switch (button) {
        case 0:
            return core.MouseButton.Left;
        case 1:
            return core.MouseButton.Middle;
        case 2:
            return core.MouseButton.Right;
        default:
            return core.MouseButton.Other;
    }
}

// The bit of `buttons` that stands for `button` (the middle and right ones swap places).
export function heldBit(button) {
    return [1, 4, 2, 8, 16][button] ?? 0;
}

export class PaperInput {
    constructor(canvas, host) {
        this.canvas = canvas;
        this.host = host;
        this.touch = null; // { id, start, dragging, timer, done }
        canvas.addEventListener('pointerdown', (event) => this.down(event));
        canvas.addEventListener('pointermove', (event) => this.move(event));
        canvas.addEventListener('pointerup', (event) => this.up(event));
        canvas.addEventListener('pointercancel', (event) => this.cancel(event));
    }

    // The pixel of the paint box under the pointer.
    at(event) {
        const box = this.canvas.getBoundingClientRect();
        return { x: Math.floor(event.clientX - box.left), y: Math.floor(event.clientY - box.top) };
    }

    call(method, button, point) {
        const core = this.host.core;
        this.host.act((lesson) => {
            if (method === 'PB1MM') {
                lesson.PB1MM(point.x, point.y);
            } else {
                lesson[method](buttonOf(core, button), point.x, point.y);
            }
        });
    }

    down(event) {
        if (event.pointerType === 'touch') {
            this.touchDown(event);
            return;
        }
        this.canvas.setPointerCapture(event.pointerId);
        this.call('PB1MD', event.button, this.at(event));
    }

    move(event) {
        if (event.pointerType === 'touch') {
            this.touchMove(event);
            return;
        }
        const point = this.at(event);
        // A second button pressed or let go while another is held comes as a move.
        if (event.button >= 0) {
            const held = (event.buttons & heldBit(event.button)) !== 0;
            this.call(held ? 'PB1MD' : 'PB1MU', event.button, point);
            return;
        }
        this.call('PB1MM', 0, point);
    }

    up(event) {
        if (event.pointerType === 'touch') {
            this.touchUp(event);
            return;
        }
        this.call('PB1MU', event.button, this.at(event));
    }

    cancel(event) {
        if (event.pointerType === 'touch') {
            this.touchCancel(event);
            return;
        }
        this.call('PB1MU', 0, this.at(event));
    }

    touchDown(event) {
        if (!event.isPrimary || this.touch) {
            return;
        }
        event.preventDefault();
        const touch = { id: event.pointerId, start: this.at(event), dragging: false, done: false };
        touch.timer = setTimeout(() => {
            // Held without moving: a long press deletes the point under the finger.
            touch.done = true;
            this.call('PB1MD', 2, touch.start);
            this.call('PB1MU', 2, touch.start);
        }, longPressMs);
        this.touch = touch;
    }

    touchMove(event) {
        const touch = this.touch;
        if (!touch || event.pointerId !== touch.id || touch.done) {
            return;
        }
        const point = this.at(event);
        if (!touch.dragging) {
            const moved = Math.hypot(point.x - touch.start.x, point.y - touch.start.y);
            if (moved < touchSlop) {
                return;
            }
            clearTimeout(touch.timer);
            touch.dragging = true;
            this.call('PB1MD', 0, touch.start);
        }
        this.call('PB1MM', 0, point);
    }

    touchUp(event) {
        const touch = this.touch;
        if (!touch || event.pointerId !== touch.id) {
            return;
        }
        clearTimeout(touch.timer);
        this.touch = null;
        if (touch.done) {
            return;
        }
        if (touch.dragging) {
            this.call('PB1MU', 0, this.at(event));
        } else {
            this.call('PB1MD', 0, touch.start);
            this.call('PB1MU', 0, touch.start);
        }
    }

    touchCancel(event) {
        const touch = this.touch;
        if (!touch || event.pointerId !== touch.id) {
            return;
        }
        clearTimeout(touch.timer);
        this.touch = null;
        if (touch.dragging && !touch.done) {
            this.call('PB1MU', 0, touch.start);
        }
    }
}
