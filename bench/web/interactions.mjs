// How quickly the lesson answers the pupil's hands, against a floor page that has only one
// native range input and a canvas: the time from an input to the next paint, in Chromium with
// its CPU throttled (4x is about a cheap school Chromebook). Slider keys and presses on the
// paper are measured by the browser's own Event Timing (an interaction's longest event, input
// to next paint; the browser reports only those of 16 ms and more, and rounds to 8 ms, so an
// interaction it leaves out counts as 16 ms); a drag step (a pointer move, which Event Timing
// does not time) from the event's time stamp to the end of the task after the next animation
// frame, when the frame is painted. The two pages take turns, a block of each kind at a time.

// The floor: a range input whose value draws a bar, and a canvas of the drawing's size on
// which a press or a drag draws a dot; no more work than the browser's own.
export const floorPage = `<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Boden</title></head>
<body style="margin:0">
<canvas id="paper" width="857" height="672" style="display:block;touch-action:none"></canvas>
<input id="slider" type="range" min="-200" max="200" value="0">
<script>
const canvas = document.getElementById('paper');
const context = canvas.getContext('2d', { alpha: false });
context.fillStyle = '#fff';
context.fillRect(0, 0, 857, 672);
document.getElementById('slider').addEventListener('input', (event) => {
    context.fillStyle = '#fff';
    context.fillRect(0, 0, 857, 20);
    context.fillStyle = '#00f';
    context.fillRect(0, 0, 428 + Number(event.target.value), 20);
});
let down = false;
const dot = (event) => {
    context.fillStyle = '#f00';
    context.fillRect(event.offsetX - 2, event.offsetY - 2, 5, 5);
};
canvas.addEventListener('pointerdown', (event) => {
    down = true;
    dot(event);
});
canvas.addEventListener('pointermove', (event) => down && dot(event));
canvas.addEventListener('pointerup', () => {
    down = false;
});
requestAnimationFrame(() => performance.mark('first-frame'));
</script></body></html>
`;

// Installed in each page: the Event Timing entries of interactions, and for each pointer move
// the time from its time stamp to the task after the next frame.
function watchInteractions() {
    globalThis.benchEvents = [];
    globalThis.benchMoves = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            if (entry.interactionId > 0) {
                globalThis.benchEvents.push([entry.interactionId, entry.duration]);
            }
        }
    }).observe({ type: 'event', durationThreshold: 16 });
    window.addEventListener('pointermove', (event) => {
        const stamp = event.timeStamp;
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => globalThis.benchMoves.push(performance.now() - stamp);
            channel.port2.postMessage(null);
        });
    });
}

// Resolves in the page once the frame after everything so far has been painted.
function afterNextPaint() {
    return new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
}

function percentile90(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.9))];
}

// Each kind's interactions on one page, one at a time, each waiting for its paint.
const kinds = {
    async sliderKeys(page, what, count) {
        await page.focus(what.slider);
        for (let i = 0; i < count; ++i) {
            await page.keyboard.press(i % 2 ? 'ArrowLeft' : 'ArrowRight');
            await page.evaluate(afterNextPaint);
        }
    },
    async paperPresses(page, what, count) {
        const box = await (await page.$(what.paper)).boundingBox();
        for (let i = 0; i < count; ++i) {
            // A point set with the left button, taken away with the right one (on the floor
            // page, two dots).
            await page.mouse.click(box.x + 486, box.y + 236, { button: i % 2 ? 'right' : 'left' });
            await page.evaluate(afterNextPaint);
        }
    },
    async dragSteps(page, what, count) {
        const box = await (await page.$(what.paper)).boundingBox();
        await page.mouse.move(box.x + 436, box.y + 286);
        await page.mouse.down();
        for (let i = 1; i <= count; ++i) {
            const x = 436 + 5 * (i % 20);
            await page.mouse.move(box.x + x, box.y + 286 - 5 * (i % 10));
            await page.evaluate(afterNextPaint);
        }
        // back where it started (count a multiple of 20)
        await page.mouse.up();
    },
};

// The lesson needs a point to drag: A at (436, 286), set once.
async function openLesson(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1032, height: 701 });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
    const box = await (await page.$('#PaintBox1')).boundingBox();
    await page.mouse.click(box.x + 436, box.y + 286);
    return { page, slider: '#TB1', paper: '#PaintBox1' };
}

async function openFloor(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1032, height: 701 });
    await page.goto(url, { waitUntil: 'load' });
    const box = await (await page.$('#paper')).boundingBox();
    await page.mouse.click(box.x + 436, box.y + 286);
    return { page, slider: '#slider', paper: '#paper' };
}

// Per page and kind: the p90 of `rounds` blocks of `count` interactions, in Chromium at
// `throttle` times slower CPU.
export async function measureInteractions(browser, lessonUrl, floorUrl,
    { throttle = 4, rounds = 3, count = 20 } = {}) {
    const pages = [await openLesson(browser, lessonUrl), await openFloor(browser, floorUrl)];
    const times = pages.map(() => ({ sliderKeys: [], paperPresses: [], dragSteps: [] }));
    try {
        for (const { page } of pages) {
            await page.evaluate(watchInteractions);
            const cdp = await page.createCDPSession();
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
        }
        for (let round = 0; round < rounds; ++round) {
            for (const kind of Object.keys(kinds)) {
                for (const [at, what] of pages.entries()) {
                    const { page } = what;
                    await page.bringToFront();
                    await page.evaluate(() => {
                        globalThis.benchEvents = [];
                        globalThis.benchMoves = [];
                    });
                    await kinds[kind](page, what, count);
                    await page.evaluate(afterNextPaint);
                    const [events, moves] = await page.evaluate(
                        () => [globalThis.benchEvents, globalThis.benchMoves]);
                    if (kind === 'dragSteps') {
                        times[at][kind].push(...moves);
                    } else {
                        const longest = new Map();
                        for (const [id, duration] of events) {
                            longest.set(id, Math.max(longest.get(id) ?? 0, duration));
                        }
                        const measured = [...longest.values()];
                        while (measured.length < count) {
                            measured.push(16);
                        }
                        times[at][kind].push(...measured);
                    }
                }
            }
        }
    } finally {
        for (const { page } of pages) {
            await page.close();
        }
    }
    return Object.fromEntries(Object.keys(kinds).map((kind) => [kind, {
        lesson: percentile90(times[0][kind]),
        floor: percentile90(times[1][kind]),
        samples: times[0][kind].length,
    }]));
}
