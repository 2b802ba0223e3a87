// Measures the browser build: the size of the static folder, the time from navigation to the
// first frame in headless Chromium and Firefox against an empty page with one canvas (and, for
// reference, against that page when it also starts the core module), the animation's
// steps per second at a delay of 1 ms, and the time one animation frame takes to draw and show
// at device pixel ratios 1 and 2. Prints the figures beside their targets; it checks
// nothing and fails only when it cannot measure.
//
// usage: node webbench.mjs SITE_FOLDER NODE_MODULES CHROMIUM FIREFOX [RUNS]
// (FIREFOX may be "-": the first frame is then measured in Chromium only)
import { copyFileSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [site, modules, chromium, firefox, runsText] = process.argv.slice(2);
if (!site || !modules || !chromium || !firefox) {
    console.error('usage: node webbench.mjs SITE_FOLDER NODE_MODULES CHROMIUM FIREFOX [RUNS]');
    process.exit(2);
}
process.env.VS_NODE_MODULES = modules;
process.env.VS_CHROMIUM = chromium;
process.env.VS_FIREFOX = firefox;
process.env.VS_WEB_SITE = site;
const { serveSite, startBrowser } = await import('../../tests/web/support/lessonbrowser.mjs');
const { floorPage, measureInteractions } = await import('./interactions.mjs');
createRequire(resolve(modules, 'noop.js'))('puppeteer-core');
const runs = Number(runsText ?? 15);

function folderBytes(folder) {
    let bytes = 0;
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
        const path = join(folder, entry.name);
        bytes += entry.isDirectory() ? folderBytes(path) : statSync(path).size;
    }
    return bytes;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The empty page: one canvas of the drawing's size, filled white, marked when its first frame
// goes to the screen, as the lesson marks its own.
const emptyPage = `<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Leer</title></head>
<body style="margin:0"><canvas width="857" height="672"></canvas>
<script>
const context = document.querySelector('canvas').getContext('2d', { alpha: false });
context.fillStyle = '#fff';
context.fillRect(0, 0, 857, 672);
requestAnimationFrame(() => performance.mark('first-frame'));
</script></body></html>
`;

// The yardstick of what the toolchain costs by itself: the empty page that also starts the
// core module (the loader's glue and the WebAssembly, compiled while it arrives, with the
// binding's registration), as the lesson does before anything of the lesson runs, and only
// then marks its first frame.
const coreOnlyPage = emptyPage.replace(
    "requestAnimationFrame(() => performance.mark('first-frame'));\n</script>",
    `</script>
<script type="module">
const [{ default: createCoreModule }, compiled] = await Promise.all([
    import('./verschiebung.js'),
    WebAssembly.compileStreaming(fetch('verschiebung.wasm', { credentials: 'same-origin' })),
]);
await createCoreModule({
    instantiateWasm(imports, receiveInstance) {
        WebAssembly.instantiate(compiled, imports)
            .then((instance) => receiveInstance(instance, compiled));
        return {};
    },
});
requestAnimationFrame(() => performance.mark('first-frame'));
</script>`);

// Milliseconds from the start of navigation to the page's 'first-frame' mark, a fresh page with
// the browser's cache off each time, as on a pupil's first visit: in a browser context of its
// own, so that no service worker of an earlier run answers from its cache.
async function firstFrame(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 1032, height: 701 });
        await page.setCacheEnabled(false);
        await page.goto(url, { waitUntil: 'load' });
        await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0,
            { timeout: 30000 });
        return await page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime);
    } finally {
        await context.close();
    }
}

async function stepsPerSecond(browser, url, seconds) {
    const page = await browser.newPage();
    try {
        await page.setViewport({ width: 1032, height: 701 });
        await page.goto(url, { waitUntil: 'load' });
        await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
        const counted = await page.evaluate(
            () => typeof globalThis.verschiebung.lesson.stepsTaken === 'function');
        if (!counted) {
            return null;
        }
        // The delay stands at 1 ms as the lesson starts; the step width at 1.
        await page.click('#D2');
        await new Promise((done) => setTimeout(done, 1000));
        const sample = () =>
            page.evaluate(() => [globalThis.verschiebung.lesson.stepsTaken(), performance.now()]);
        const start = await sample();
        await new Promise((done) => setTimeout(done, seconds * 1000));
        const end = await sample();
        await page.click('#D2');
        return ((end[0] - start[0]) * 1000) / (end[1] - start[1]);
    } finally {
        await page.close();
    }
}

// Milliseconds the page spends drawing and showing one frame while the animation runs over
// three points, at a device pixel ratio: the median and the 90th percentile of 4 s of frames.
async function renderTimes(browser, url, ratio) {
    const page = await browser.newPage();
    try {
        await page.setViewport({ width: 1032, height: 701, deviceScaleFactor: ratio });
        await page.goto(url, { waitUntil: 'load' });
        await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
        await page.evaluate(() => {
            const view = globalThis.verschiebung.window.drawing;
            const render = view.render.bind(view);
            globalThis.renderTimes = [];
            view.render = (lesson) => {
                const start = performance.now();
                render(lesson);
                globalThis.renderTimes.push(performance.now() - start);
            };
        });
        const box = await (await page.$('#PaintBox1')).boundingBox();
        for (const [x, y] of [[436, 286], [536, 286], [486, 186]]) {
            await page.mouse.click(box.x + x, box.y + y);
        }
        await page.click('#D2');
        await new Promise((done) => setTimeout(done, 1000));
        await page.evaluate(() => {
            globalThis.renderTimes = [];
        });
        await new Promise((done) => setTimeout(done, 4000));
        const times = (await page.evaluate(() => globalThis.renderTimes)).sort((a, b) => a - b);
        await page.click('#D2');
        return { median: median(times), p90: times[Math.floor(times.length * 0.9)] ?? NaN };
    } finally {
        await page.close();
    }
}

// The medians of `runs` first frames of the lesson, the empty page and the page that only
// starts the core, interleaved, in one browser.
async function printFirstFrames(name, browser) {
    const lessonTimes = [];
    const emptyTimes = [];
    const coreTimes = [];
    await firstFrame(browser, lessonServer.url); // warm the browser itself up
    for (let run = 0; run < runs; ++run) {
        lessonTimes.push(await firstFrame(browser, lessonServer.url));
        emptyTimes.push(await firstFrame(browser, emptyServer.url));
        coreTimes.push(await firstFrame(browser, coreServer.url));
    }
    const lesson = median(lessonTimes);
    const empty = median(emptyTimes);
    const core = median(coreTimes);
    console.log(`${name}: first frame after navigation, median of ${runs}: lesson ` +
        `${lesson.toFixed(1)} ms, empty page with one canvas ${empty.toFixed(1)} ms, ratio ` +
        `${(lesson / empty).toFixed(2)} (target at most 2)`);
    console.log('  for reference, the empty page that also starts the core module: ' +
        `${core.toFixed(1)} ms, ${(core / empty).toFixed(2)} x the empty page; ` +
        `the lesson ${(lesson / core).toFixed(2)} x it`);
}

const emptyFolder = mkdtempSync(join(tmpdir(), 'vs-empty-'));
writeFileSync(join(emptyFolder, 'index.html'), emptyPage);
const coreFolder = mkdtempSync(join(tmpdir(), 'vs-core-'));
writeFileSync(join(coreFolder, 'index.html'), coreOnlyPage);
for (const file of ['verschiebung.js', 'verschiebung.wasm']) {
    copyFileSync(join(site, file), join(coreFolder, file));
}
const floorFolder = mkdtempSync(join(tmpdir(), 'vs-floor-'));
writeFileSync(join(floorFolder, 'index.html'), floorPage);
const lessonServer = await serveSite(site);
const floorServer = await serveSite(floorFolder);
const emptyServer = await serveSite(emptyFolder);
const coreServer = await serveSite(coreFolder);
const chromiumRun = await startBrowser({ browser: 'chromium' });
try {
    const bytes = folderBytes(site);
    console.log(`Static folder: ${(bytes / 1024 / 1024).toFixed(2)} MB (${bytes} bytes), ` +
        'target at most 1.5 MB');

    await printFirstFrames('Chromium', chromiumRun.browser);
    if (firefox !== '-') {
        const firefoxRun = await startBrowser({ browser: 'firefox' });
        try {
            await printFirstFrames('Firefox', firefoxRun.browser);
        } finally {
            await firefoxRun.close();
        }
    }

    const rate = await stepsPerSecond(chromiumRun.browser, lessonServer.url, 5);
    console.log(rate === null
        ? 'Steps per second at delay 1 ms: not measured (the engine does not count its steps)'
        : `Steps per second at delay 1 ms over 5 s: ${rate.toFixed(0)} (target at least 990)`);

    const answers = await measureInteractions(chromiumRun.browser, lessonServer.url,
        floorServer.url, { throttle: 4 });
    const words = { sliderKeys: 'slider keys', paperPresses: 'presses on the paper',
        dragSteps: 'drag steps' };
    console.log('Input to next paint in Chromium at 4x CPU throttle, 90th percentile, against ' +
        'a page with one range input and a canvas:');
    for (const [kind, { lesson, floor, samples }] of Object.entries(answers)) {
        console.log(`  ${words[kind]}: lesson ${lesson.toFixed(1)} ms, floor ${floor.toFixed(1)} ` +
            `ms, ratio ${(lesson / floor).toFixed(2)} (target at most 1.5; ${samples} each)`);
    }

    for (const ratio of [1, 2]) {
        const { median: middle, p90 } = await renderTimes(chromiumRun.browser, lessonServer.url, ratio);
        console.log(`Drawing and showing one animation frame at device pixel ratio ${ratio}: ` +
            `median ${middle.toFixed(2)} ms, 90th percentile ${p90.toFixed(2)} ms`);
    }
} finally {
    await chromiumRun.close();
    await lessonServer.stop();
    await emptyServer.stop();
    await coreServer.stop();
    await floorServer.stop();
    rmSync(emptyFolder, { recursive: true, force: true });
    rmSync(floorFolder, { recursive: true, force: true });
    rmSync(coreFolder, { recursive: true, force: true });
}
