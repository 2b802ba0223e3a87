// A track bar: an <input type="range"> in a frame of the designed size, the groove filled up to
// the thumb and ticks every `frequency` positions below it. Each scroll action of the pupil
// (a drag, a click, a key) is reported to the engine with the position it asks for, also one
// that leaves the position where it was; the engine's model holds the position the bar shows.
// What a key asks is the core's rule (trackBarKey), the same as on the desktop; what a screen
// reader hears is the core's reading of the slider (the translation sliders in units).
import { coreKeyPress } from './keymap.js';

function refreshLook(input, ticks, state) {
    const span = state.maximum - state.minimum;
    const fill = span > 0 ? ((state.position - state.minimum) / span) * 100 : 0;
    input.style.setProperty('--fill', `${fill}%`);
    const gaps = span > 0 && state.frequency > 0 ? span / state.frequency : 0;
    ticks.style.setProperty('--tick-spacing', gaps > 0 ? `${100 / gaps}%` : '100%');
    ticks.hidden = gaps <= 0;
}

function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) {
        element.setAttribute(name, value);
    }
}

// The slider's value for assistive technology, in the core's units.
function refreshReading(core, name, input, state) {
    const reading = core.readSlider(name, state.position, state.minimum, state.maximum);
    setAttribute(input, 'aria-valuetext', reading.text);
    setAttribute(input, 'aria-valuenow', String(reading.value));
    setAttribute(input, 'aria-valuemin', String(reading.minimum));
    setAttribute(input, 'aria-valuemax', String(reading.maximum));
}

export function createTrackBar(design, host) {
    const { core } = host;
    const box = document.createElement('div');
    box.className = 'trackbar-frame';
    const input = document.createElement('input');
    input.type = 'range';
    input.className = 'trackbar';
    input.id = design.name;
    input.step = '1';
    const ticks = document.createElement('div');
    ticks.className = 'trackbar-ticks';
    ticks.setAttribute('aria-hidden', 'true');
    box.append(input, ticks);

    let shown = { minimum: 0, maximum: 10, position: 0, frequency: 1, lineStep: 1 };
    const scrolled = (position) =>
        host.act((lesson) => lesson.trackBarScrolled(design.name, position));
    input.addEventListener('input', () => scrolled(Number(input.value)));
    input.addEventListener('keydown', (event) => {
        const target = core.trackBarKey(coreKeyPress(core, event), shown.position, shown.minimum,
            shown.maximum, design.pageSize ?? 1, shown.lineStep ?? 1);
        if (target !== null) {
            event.preventDefault();
            scrolled(target);
        }
    });

    return {
        box,
        element: input,
        container: null,
        apply(state) {
            shown = state;
            input.min = String(state.minimum);
            input.max = String(state.maximum);
            if (input.valueAsNumber !== state.position) {
                input.value = String(state.position);
            }
            refreshLook(input, ticks, state);
            refreshReading(core, design.name, input, state);
        },
    };
}
