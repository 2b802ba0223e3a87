// Practice in the browser as a pupil works it, with real mouse, touch and keys: a link with a
// series' code opens practice, the same tasks as the desktop's (a native build of the core
// writes them), one task of each kind solved (the image by mouse and touch after a wrong answer
// whose mistake is named and said; the translation with the sliders' keys; the coordinates
// typed into the table; the original points with the keys alone), and the lesson's figure as it
// was after Escape. A code that no series has gives the German message and the plain lesson.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { assertSamePixels, browserFrame, desktopFrame } from './support/frames.mjs';
import { lessonSession, loadLesson, openPage } from './support/lessonbrowser.mjs';

const session = lessonSession();

// A mix of whole units whose first four tasks are one of each kind, the image's points with
// room beside them for the wrong answer (the desktop's end-to-end test practises the same).
const code = '442K-XE7';
const [DrawImage, FindShift, Compute, FindPreimage] = [0, 1, 2, 3];
// The paper at the designed size, and with a touch screen's wider column: the y axis at column
// 386, the x axis at row 336; a half unit is 25 pixels.
const yAxis = 386;
const xAxis = 336;
const halfUnit = 25;

function nativeSeries() {
    const tool = process.env.VS_SERIES_TASKS;
    assert.ok(tool, 'VS_SERIES_TASKS is not set; run the browser tests through ctest --preset web');
    return JSON.parse(execFileSync(tool, [code], { encoding: 'utf8' }));
}

async function paperAt(page, [x, y]) {
    const box = await page.$eval('#PaintBox1', (canvas) => {
        const rect = canvas.getBoundingClientRect();
        return { x: rect.x, y: rect.y };
    });
    return { x: box.x + yAxis + x * halfUnit, y: box.y + xAxis - y * halfUnit };
}

const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);

// Waits until the element's text is `text` or, with { start: true }, begins with it.
function waitForText(page, id, text, { start = false } = {}) {
    return page.waitForFunction((target, wanted, begins) => {
        const found = document.getElementById(target)?.textContent;
        return found !== undefined && (begins ? found.startsWith(wanted) : found === wanted);
    }, { timeout: 10000 }, id, text, start).catch(async () => {
        assert.fail(`#${id} reads ${JSON.stringify(await textOf(page, id))}, ` +
            `not ${start ? 'beginning with ' : ''}${JSON.stringify(text)}`);
    });
}

async function press(page, key, times = 1) {
    for (let i = 0; i < times; ++i) {
        await page.keyboard.press(key);
    }
}

async function tapCentre(page, selector) {
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Each kind as a pupil gives the answer.
const solvers = {
    // By mouse, one unit off first: the mistake named on the page and to a screen reader, and
    // marked on the paper as the desktop marks it, pixel for pixel; the wrong points removed by
    // the right button and the right ones tapped.
    async [DrawImage](page, task) {
        const image = task.figure.map(([x, y]) => [x + task.shift[0], y + task.shift[1]]);
        const off = image.every(([x]) => x > 0) ? -2 : 2;
        const wrong = image.map(([x, y]) => [x + off, y]);
        const clicks = [`series:${code}`];
        for (const point of wrong) {
            const at = await paperAt(page, point);
            await page.mouse.click(at.x, at.y);
            const x = yAxis + point[0] * halfUnit;
            const y = xAxis - point[1] * halfUnit;
            clicks.push(`down:L:${x}:${y}`, `up:L:${x}:${y}`);
        }
        await page.click('#D5');
        const said = `A' liegt 1 Einheit zu weit ${off < 0 ? 'links' : 'rechts'}.`;
        await waitForText(page, 'M4', said, { start: true });
        await waitForText(page, 'Announcer', said, { start: true });
        // A touch screen's column is wider than designed: the desktop's drawing of the page's size.
        const [width, height] = await page.$eval('#PaintBox1', (canvas) => [canvas.width, canvas.height]);
        assertSamePixels(await browserFrame(page),
            desktopFrame(width, height, 1, [...clicks, 'button:D5']), 'the wrong answer marked');
        for (const point of wrong) {
            const at = await paperAt(page, point);
            await page.mouse.click(at.x, at.y, { button: 'right' });
        }
        for (const point of image) {
            const at = await paperAt(page, point);
            await page.touchscreen.tap(at.x, at.y);
        }
    },
    // The sliders' own keys, reached by Shift+Tab from the code field: an arrow is a grid step.
    async [FindShift](page, task) {
        await page.click('#E5');
        await page.keyboard.down('Shift');
        await press(page, 'Tab', 6);
        await page.keyboard.up('Shift');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'TB9');
        const [across, up] = task.shift.map((halves) => halves / 2);
        await press(page, across > 0 ? 'ArrowRight' : 'ArrowLeft', Math.abs(across));
        await press(page, 'Tab', 2);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'TB10');
        await press(page, up > 0 ? 'ArrowUp' : 'ArrowDown', Math.abs(up));
    },
    // Typed into the image's cells of the table: a tap on the cell, the number, Enter.
    async [Compute](page, task) {
        for (const [k, [x, y]] of task.figure.entries()) {
            const place = k + 9;
            const column = 3 * Math.floor((place - 1) / 5) + 1;
            const row = ((place - 1) % 5) + 1;
            for (const [axis, value] of [x + task.shift[0], y + task.shift[1]].entries()) {
                await tapCentre(page,
                    `#SG1 td[data-column="${column + axis}"][data-row="${row}"]`);
                await page.keyboard.type(String(value / 2));
                await page.keyboard.press('Enter');
            }
        }
    },
    // The keys alone: Tab from the code field to the drawing, Enter places the next point on
    // its image point, the arrows count the translation back.
    async [FindPreimage](page, task) {
        await page.click('#E5');
        await press(page, 'Tab', 6);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'PaintBox1');
        const [back, down] = task.shift.map((halves) => -halves / 2);
        for (let k = 0; k < task.figure.length; ++k) {
            await press(page, 'Enter');
            await press(page, back > 0 ? 'ArrowRight' : 'ArrowLeft', Math.abs(back));
            await press(page, down > 0 ? 'ArrowUp' : 'ArrowDown', Math.abs(down));
        }
    },
};

describe('practice', () => {
    test('a link opens the series, one task of each kind is solved, the lesson comes back as it was', async () => {
        const { page, problems } = await openPage(session.browser, session.site.url,
            { hasTouch: true });
        try {
            assert.equal(await loadLesson(page, `${session.site.url}?uebung=${code.toLowerCase()}`),
                'ready');
            await waitForText(page, 'L26', `Code: ${code}`);
            await waitForText(page, 'Announcer', 'Aufgabe 1 von 5: ', { start: true });
            const series = nativeSeries();
            assert.deepEqual(
                JSON.parse(await page.evaluate(() => globalThis.verschiebung.lesson.practiceSeriesJson())),
                series, 'the browser\'s tasks are the desktop\'s');

            // Back to the lesson: a figure of three points with the grid.
            await page.keyboard.press('Escape');
            await waitForText(page, 'D4', 'Üben');
            for (const point of [[2, 4], [8, 2], [4, 8]]) {
                const at = await paperAt(page, point);
                await page.mouse.click(at.x, at.y);
            }
            await page.click('#S10');
            const figure = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(
                () => requestAnimationFrame(() => done({
                    pixels: document.getElementById('PaintBox1').toDataURL(),
                    words: globalThis.verschiebung.lesson.figureDescription(),
                })))));
            const before = await figure();
            assert.match(before.words, /^3 Punkte: /);

            await page.keyboard.down('Control');
            await page.keyboard.press('u');
            await page.keyboard.up('Control');
            await waitForText(page, 'L21', 'Aufgabe 1 von 5');
            for (const [index, task] of series.tasks.slice(0, 4).entries()) {
                await solvers[task.kind](page, task);
                await tapCentre(page, '#D5');
                await waitForText(page, 'M4', 'Richtig!');
                await waitForText(page, 'Announcer', 'Richtig!');
                await page.click('#D6');
                await waitForText(page, 'L21', `Aufgabe ${index + 2} von 5`);
            }

            await page.click('#E5');
            await page.keyboard.press('Escape');
            await waitForText(page, 'D4', 'Üben');
            assert.deepEqual(await figure(), before, 'the lesson\'s figure is not as it was');
            assert.deepEqual(problems, []);
        } finally {
            await page.close();
        }
    });

    test('a code in the address that no series has gives the German message and the plain lesson', async () => {
        const { page, problems } = await openPage(session.browser, session.site.url);
        try {
            assert.equal(await loadLesson(page, `${session.site.url}?uebung=442K-XE8`), 'ready');
            await page.waitForSelector('#ErrorBox[open]', { timeout: 10000 });
            assert.match(await textOf(page, 'ErrorText'), /^Dieser Code stimmt nicht/);
            assert.equal(await textOf(page, 'D4'), 'Üben');
            assert.equal(await page.$eval('#P17', (column) => column.hidden), false);
            assert.equal(await page.evaluate(() => document.getElementById('P33')?.hidden ?? true),
                true);
            // The lesson shows nothing of practice but its button, left of the title, beside the
            // help button, covering neither.
            const strip = await page.evaluate(() => {
                const box = (element) => element.getBoundingClientRect().toJSON();
                const title = document.createRange();
                title.selectNodeContents(document.querySelector('#P14 > .caption'));
                return { button: box(document.getElementById('D4')),
                    help: box(document.getElementById('HelpButton')), title: box(title) };
            });
            assert.deepEqual([strip.button.x, strip.button.y, strip.button.width,
                strip.button.height], [32, 1, 130, 25]);
            assert.ok(strip.help.right <= strip.button.left, JSON.stringify(strip));
            assert.ok(strip.button.right < strip.title.left, JSON.stringify(strip));
            assert.deepEqual(problems, []);
        } finally {
            await page.close();
        }
    });
});
