// A track bar: an <input type="range"> in a frame of the designed size, the groove filled up to
// the thumb and ticks every `frequency` positions below it. Each scroll action of the pupil
// (a drag, a click, a key) is reported to the engine with the position it asks for, also one
// that leaves the position where it was; the engine's model holds the position the bar shows.
// Keys as on the desktop: the arrows one position, the page keys a page (the design's page
// size), Home and End the ends of the range.

function refreshLook(input, ticks, state) {
    const span = state.maximum - state.minimum;
    const fill = span > 0 ? ((state.position - state.minimum) / span) * 100 : 0;
    input.style.setProperty('--fill', `${fill}%`);
    const gaps = span > 0 && state.frequency > 0 ? span / state.frequency : 0;
    ticks.style.setProperty('--tick-spacing', gaps > 0 ? `${100 / gaps}%` : '100%');
    ticks.hidden = gaps <= 0;
}

// The position a key asks for, or null for a key the bar does not take.
function keyTarget(key, position, state, pageSize) {
    switch (key) {
        case 'ArrowLeft':
        case 'ArrowDown':
            return position - 1;
        case 'ArrowRight':
        case 'ArrowUp':
            return position + 1;
        case 'PageUp':
            return position + pageSize;
        case 'PageDown':
            return position - pageSize;
        case 'Home':
            return state.minimum;
        case 'End':
            return state.maximum;
        default:
            return null;
    }
}

export function createTrackBar(design, host) {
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

    let shown = { minimum: 0, maximum: 10, position: 0, frequency: 1 };
    const scrolled = (position) =>
        host.act((lesson) => lesson.trackBarScrolled(design.name, position));
    input.addEventListener('input', () => scrolled(Number(input.value)));
    input.addEventListener('keydown', (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const target = keyTarget(event.key, shown.position, shown, design.pageSize ?? 5);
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
        },
    };
}
