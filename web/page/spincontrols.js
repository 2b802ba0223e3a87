// The spin button (two halves that step a track bar) and the spin edit (a number stepped by
// its arrows, no typing). A press on an arrow clicks at once and, held, again after 400 ms and
// then every 100 ms, as on the desktop. Keys: Up or + for the upper half, Down or - for the
// lower one.

const firstRepeatMs = 400;
const repeatMs = 100;

// Clicks `click` on a press of `target` and repeats while it is held.
function repeatWhileHeld(target, click) {
    let timer = 0;
    const stop = () => {
        clearTimeout(timer);
        timer = 0;
    };
    const again = () => {
        click();
        timer = setTimeout(again, repeatMs);
    };
    target.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) {
            return;
        }
        event.preventDefault();
        target.setPointerCapture?.(event.pointerId);
        stop();
        click();
        timer = setTimeout(again, firstRepeatMs);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        target.addEventListener(type, stop);
    }
    target.addEventListener('contextmenu', (event) => event.preventDefault());
}

// 'up', 'down' or null for a key.
function keyHalf(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) {
        return null;
    }
    if (event.key === 'ArrowUp' || event.key === '+') {
        return 'up';
    }
    if (event.key === 'ArrowDown' || event.key === '-') {
        return 'down';
    }
    return null;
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
    const box = document.createElement('div');
    box.className = 'spinbutton';
    box.id = design.name;
    box.tabIndex = 0;
    box.setAttribute('role', 'group');
    const [up, down] = arrows('spin-half');
    box.append(up, down);
    const click = (half) => () =>
        host.act((lesson) => lesson.spinButtonClicked(design.name, host.core.SpinHalf[half]));
    repeatWhileHeld(up, click('Top'));
    repeatWhileHeld(down, click('Bottom'));
    box.addEventListener('keydown', (event) => {
        const half = keyHalf(event);
        if (half) {
            event.preventDefault();
            click(half === 'up' ? 'Top' : 'Bottom')();
        }
    });
    return { box, element: box, container: null, apply: () => {} };
}

export function createSpinEdit(design, host) {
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
    repeatWhileHeld(up, step(1));
    repeatWhileHeld(down, step(-1));
    box.addEventListener('keydown', (event) => {
        const half = keyHalf(event);
        if (half) {
            event.preventDefault();
            step(half === 'up' ? 1 : -1)();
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
