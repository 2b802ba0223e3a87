// A track bar: a slider element in a frame of the designed size, the groove filled up to the
// thumb and ticks every `frequency` positions below it. Each scroll action of the pupil (a
// press or a drag on the frame, a key) is reported to the engine with the position it asks
// for, also one that leaves the position where it was; the engine's model holds the position
// the bar shows. What a key asks is the core's rule (trackBarKey), the same as on the desktop;
// what a screen reader hears is the core's reading of the slider (the translation sliders in
// units, "0,08"), which a native range input cannot say: browsers read its position instead.
import { coreKeyPress } from './keymap.js';

// The thumb's width: its centre runs from half of it to the bar's width less half of it.
const thumbWidth = 10;

function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) {
        element.setAttribute(name, value);
    }
}

function refreshLook(slider, ticks, state) {
    const span = state.maximum - state.minimum;
    const ratio = span > 0 ? (state.position - state.minimum) / span : 0;
    const shown = String(ratio);
    if (slider.style.getPropertyValue('--ratio') !== shown) {
        slider.style.setProperty('--ratio', shown);
    }
    const gaps = span > 0 && state.frequency > 0 ? span / state.frequency : 0;
    const spacing = gaps > 0 ? `${100 / gaps}%` : '100%';
    if (ticks.style.getPropertyValue('--tick-spacing') !== spacing) {
        ticks.style.setProperty('--tick-spacing', spacing);
    }
    if (ticks.hidden !== (gaps <= 0)) {
        ticks.hidden = gaps <= 0;
    }
}

// The slider's value for assistive technology, in the core's units.
function refreshReading(core, name, slider, state) {
    const reading = core.readSlider(name, state.position, state.minimum, state.maximum);
    setAttribute(slider, 'aria-valuetext', reading.text);
    setAttribute(slider, 'aria-valuenow', String(reading.value));
    setAttribute(slider, 'aria-valuemin', String(reading.minimum));
    setAttribute(slider, 'aria-valuemax', String(reading.maximum));
}

// The position under a pointer at `clientX`: the thumb's centre there, held to the range.
function positionAt(slider, clientX, state) {
    const box = slider.getBoundingClientRect();
    const run = box.width - thumbWidth;
    const ratio = run > 0 ? (clientX - box.left - thumbWidth / 2) / run : 0;
    const held = Math.min(Math.max(ratio, 0), 1);
    return state.minimum + Math.round(held * (state.maximum - state.minimum));
}

export function createTrackBar(design, host) {
    const { core } = host;
    const box = document.createElement('div');
    box.className = 'trackbar-frame';
    const slider = document.createElement('div');
    slider.className = 'trackbar';
    slider.id = design.name;
    slider.tabIndex = 0;
    slider.setAttribute('role', 'slider');
    slider.setAttribute('aria-orientation', 'horizontal');
    const thumb = document.createElement('div');
    thumb.className = 'trackbar-thumb';
    thumb.setAttribute('aria-hidden', 'true');
    slider.append(thumb);
    const ticks = document.createElement('div');
    ticks.className = 'trackbar-ticks';
    ticks.setAttribute('aria-hidden', 'true');
    box.append(slider, ticks);

    let shown = { minimum: 0, maximum: 10, position: 0, frequency: 1, lineStep: 1 };
    const scrolled = (position) =>
        host.act((lesson) => lesson.trackBarScrolled(design.name, position));
    slider.addEventListener('keydown', (event) => {
        const target = core.trackBarKey(coreKeyPress(core, event), shown.position, shown.minimum,
            shown.maximum, design.pageSize ?? 1, shown.lineStep ?? 1);
        if (target !== null) {
            event.preventDefault();
            scrolled(target);
        }
    });

    // A press anywhere on the frame moves the thumb there and takes the focus; a drag that
    // follows moves it along, also outside the frame.
    let asked = null;
    const ask = (event) => {
        const position = positionAt(slider, event.clientX, shown);
        if (position !== asked) {
            asked = position;
            scrolled(position);
        }
    };
    box.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) {
            return;
        }
        event.preventDefault();
        slider.focus({ preventScroll: true });
        box.setPointerCapture?.(event.pointerId);
        asked = null;
        ask(event);
    });
    box.addEventListener('pointermove', (event) => {
        if (asked !== null) {
            ask(event);
        }
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        box.addEventListener(type, () => {
            asked = null;
        });
    }

    // The position shown, as the element's value, as a range input gives it.
    Object.defineProperty(slider, 'value', { get: () => String(shown.position) });

    return {
        box,
        element: slider,
        container: null,
        apply(state) {
            shown = state;
            refreshLook(slider, ticks, state);
            refreshReading(core, design.name, slider, state);
        },
    };
}
