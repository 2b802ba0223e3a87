// The spin button (two halves that step a track bar) and the spin edit (a number stepped by
// its arrows, no typing). The keys and the repeat of a held arrow are the core's rules, the
// same as on the desktop: Up or + clicks the upper half, Down or - the lower one (spinKey); a
// press clicks at once and, held, again after the first delay and then at every interval
// while the pointer stays on the pressed half (SpinRepeat).
import { coreKeyPress } from './keymap.js';

// Clicks `click` on a press of `target` and repeats while it is held, as the core's repeat
// says.
function repeatWhileHeld(core, target, click) {
    const repeat = new core.SpinRepeat();
    let timer = 0;
    let over = false;
    const schedule = (step) => {
        clearTimeout(timer);
        timer = step.nextDelayMs > 0 ? setTimeout(fire, step.nextDelayMs) : 0;
        if (step.click) {
            click();
        }
    };
    function fire() {
        timer = 0;
        schedule(repeat.fire(over));
    }
    const stop = () => {
        repeat.release();
        clearTimeout(timer);
        timer = 0;
    };
    target.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) {
            return;
        }
        event.preventDefault();
        target.setPointerCapture?.(event.pointerId);
        over = true;
        schedule(repeat.press());
    });
    // While captured, the pointer's own events tell whether it is still over the half.
    target.addEventListener('pointermove', (event) => {
        if (repeat.isHeld()) {
            const box = target.getBoundingClientRect();
            over = event.clientX >= box.left && event.clientX < box.right &&
                event.clientY >= box.top && event.clientY < box.bottom;
        }
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        target.addEventListener(type, stop);
    }
    target.addEventListener('contextmenu', (event) => event.preventDefault());
}

// 'Top', 'Bottom' or null for a key.
function keyHalf(core, event) {
    const half = core.spinKey(coreKeyPress(core, event));
    if (half === null) {
        return null;
    }
    return half === core.SpinHalf.Top ? 'Top' : 'Bottom';
}

function arrows(className) {
    const up = document.createElement('button');
    up.type = 'button';
    up.className = `${className} spin-up`;
    up.tabIndex = -1;
    up.setAttribute('aria-hidden', 'true');
    const down = document.createElement('button');
    down.type = 'button';
    down.className = `${className} spin-down`;
    down.tabIndex = -1;
    down.setAttribute('aria-hidden', 'true');
    return [up, down];
}

export function createSpinButton(design, host) {
    const { core } = host;
    const box = document.createElement('div');
    box.className = 'spinbutton';
    box.id = design.name;
    box.tabIndex = 0;
    box.setAttribute('role', 'group');
    const [up, down] = arrows('spin-half');
    box.append(up, down);
    const click = (half) => () =>
        host.act((lesson) => lesson.spinButtonClicked(design.name, core.SpinHalf[half]));
    repeatWhileHeld(core, up, click('Top'));
    repeatWhileHeld(core, down, click('Bottom'));
    box.addEventListener('keydown', (event) => {
        const half = keyHalf(core, event);
        if (half) {
            event.preventDefault();
            click(half)();
        }
    });
    return { box, element: box, container: null, apply: () => {} };
}

export function createSpinEdit(design, host) {
    const { core } = host;
    const box = document.createElement('div');
    box.className = 'spinedit';
    box.id = design.name;
    box.tabIndex = 0;
    box.setAttribute('role', 'spinbutton');
    box.style.background = design.colour;
    const value = document.createElement('span');
    value.className = 'value';
    const [up, down] = arrows('spinedit-arrow');
    const buttons = document.createElement('span');
    buttons.className = 'spinedit-arrows';
    buttons.append(up, down);
    box.append(value, buttons);

    let position = 0;
    const step = (by) => () =>
        host.act((lesson) => lesson.spinEditChanged(design.name, position + by));
    repeatWhileHeld(core, up, step(1));
    repeatWhileHeld(core, down, step(-1));
    box.addEventListener('keydown', (event) => {
        const half = keyHalf(core, event);
        if (half) {
            event.preventDefault();
            step(half === 'Top' ? 1 : -1)();
        }
    });
    return {
        box,
        element: box,
        container: null,
        apply(state) {
            position = state.position;
            const text = String(state.position);
            if (value.textContent !== text) {
                value.textContent = text;
            }
            box.setAttribute('aria-valuenow', text);
            box.setAttribute('aria-valuemin', String(state.minimum));
            box.setAttribute('aria-valuemax', String(state.maximum));
        },
    };
}
