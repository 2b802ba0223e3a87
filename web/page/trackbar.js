// The look of a track bar (an <input type="range">): the groove filled up to the thumb and the
// ticks every `data-frequency` positions. Call refreshTrackBar after setting its position or
// range from outside; the pupil's own moves refresh it by themselves.

export function refreshTrackBar(input) {
    const min = Number(input.min);
    const max = Number(input.max);
    const span = max - min;
    const fill = span > 0 ? ((Number(input.value) - min) / span) * 100 : 0;
    input.style.setProperty('--fill', `${fill}%`);

    const ticks = input.parentElement.querySelector('.trackbar-ticks');
    const frequency = Number(input.dataset.frequency);
    if (ticks) {
        const gaps = span > 0 && frequency > 0 ? span / frequency : 0;
        ticks.style.setProperty('--tick-spacing', gaps > 0 ? `${100 / gaps}%` : '100%');
        ticks.hidden = gaps <= 0;
    }
}

export function installTrackBar(input) {
    input.addEventListener('input', () => refreshTrackBar(input));
    refreshTrackBar(input);
}
