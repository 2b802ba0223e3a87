// Practice in the browser as a pupil works it, with real mouse, touch and keys: a link with a
// series' code opens practice, the same tasks as the desktop's (a native build of the core
// writes them), one task of each kind solved (the image by mouse and touch after a wrong answer
// whose mistake is named and said; the translation with the sliders' keys; the coordinates
// typed into the table; the original points with the keys alone), and the lesson's figure as it
// was after Escape. A code that no series has gives the German message and the plain lesson.
// The series on paper: the task and solution sheets saved as SVG pages and printed, read by
// librsvg and poppler.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { textOf as catalogueText } from './support/catalogue.mjs';
import { assertSamePixels, browserFrame, desktopFrame, settledFrame } from './support/frames.mjs';
import { inFirefox, lessonSession, loadLesson, openPage } from './support/lessonbrowser.mjs';
import { pdfBitmaps, pdfPages, pdfTexts, popplerRendering, RenderPixelsPerMm, rsvgRendering,
    xAxisMeasures } from './support/paper.mjs';

const session = lessonSession({ downloads: true });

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
            // Read once the page has drawn its newest state: under load the way back from
            // practice lays the page out again before the drawing is due.
            const figure = async () => {
                await settledFrame(page);
                return page.evaluate(() => ({
                    pixels: document.getElementById('PaintBox1').toDataURL(),
                    words: globalThis.verschiebung.lesson.figureDescription(),
                }));
            };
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

const german = (key, ...values) =>
    catalogueText('de', key).replace(/%([1-9])/g, (placeholder, n) => String(values[Number(n) - 1]));
const kindKeys = ['drawImage', 'findShift', 'computeCoordinates', 'findPreimage'];

// Waits until the downloads folder holds the files `names`, each complete.
async function downloaded(names) {
    const deadline = Date.now() + 15000;
    for (;;) {
        const files = readdirSync(session.downloads);
        const partial = files.filter((file) => /\.(part|crdownload)$/.test(file));
        if (partial.length === 0 && names.every((name) => files.includes(name) &&
            statSync(join(session.downloads, name)).size > 0)) {
            return names.map((name) => join(session.downloads, name));
        }
        assert.ok(Date.now() < deadline, `downloads ${JSON.stringify(files)}, not ${JSON.stringify(names)}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// A PDF's texts as poppler reads them, a ligature (Firefox sets "fi" as one glyph) read as its
// letters.
const readTexts = (pdfFile) => pdfTexts(pdfFile).normalize('NFKC');

// The texts of an SVG page as librsvg draws them: its PDF, read by poppler.
function rsvgTexts(svgFile, folder) {
    const pdf = join(folder, 'rsvg.pdf');
    execFileSync('rsvg-convert', ['-f', 'pdf', '-o', pdf, svgFile]);
    return readTexts(pdf);
}

// The x axis of the first task's field, measured by a ruler: its ticks and numbers 1 cm apart
// (a figure's line crossing the axis splits a gap, so most of them, not all).
function assertFieldAxis(image, what) {
    const axis = xAxisMeasures(image, RenderPixelsPerMm);
    const centimetres = (gaps) => gaps.filter((gap) => Math.abs(gap - 10) <= 0.15).length;
    assert.ok(centimetres(axis.tickGapsMm) >= 10, `${what}: ticks ${JSON.stringify(axis.tickGapsMm)} mm apart`);
    assert.ok(centimetres(axis.numberGapsMm) >= 8, `${what}: numbers ${JSON.stringify(axis.numberGapsMm)} mm apart`);
    return axis;
}

// How many pixels of a rendering are not paper: the page's lines, points and texts.
function drawnPixels(image) {
    let drawn = 0;
    for (let y = 0; y < image.height; ++y) {
        for (let x = 0; x < image.width; ++x) {
            drawn += image.brightness(x, y) < 240 ? 1 : 0;
        }
    }
    return drawn;
}

describe('the series on paper', () => {
    test('while practising, Ctrl+S saves each sheet as SVG pages, and printing gives both on A4 pages',
        async () => {
            const { page, problems } = await openPage(session.browser, session.site.url, { hasTouch: true });
            const folder = mkdtempSync(join(tmpdir(), 'vs-sheets-'));
            try {
                assert.equal(await loadLesson(page, `${session.site.url}?uebung=${code}`), 'ready');
                await waitForText(page, 'L26', `Code: ${code}`);
                const headings = nativeSeries().tasks.map((task, k) =>
                    german('practice.sheet.heading', k + 1, german(`practice.kind.${kindKeys[task.kind]}`)));
                const pageCounts = await page.evaluate(() => [false, true].map(
                    (solutions) => globalThis.verschiebung.worksheets.sheets.pages(solutions).length));
                assert.ok(pageCounts.every((count) => count > 1), `pages ${pageCounts}: each file numbered`);

                // Ctrl+S: the dialog of the sheets, each sheet's pages downloaded as SVG files.
                await session.nextDownload(page);
                const sheets = [];
                let firstField = null;
                for (const [index, solutions] of [false, true].entries()) {
                    await page.keyboard.down('Control');
                    await page.keyboard.press('s');
                    await page.keyboard.up('Control');
                    await page.waitForSelector('#SheetsDialog[open]', { timeout: 10000 });
                    assert.equal(await textOf(page, 'SheetsDialogTitle'), german('practice.sheet.saveTitle'));
                    await page.click(`#SheetsDialog button[value="${solutions ? 'solutions' : 'tasks'}"]`);
                    const base = solutions ? `${code}-${german('practice.sheet.fileSuffix')}` : code;
                    const count = pageCounts[index];
                    const names = Array.from({ length: count },
                        (unused, k) => (count > 1 ? `${base}-${k + 1}.svg` : `${base}.svg`));
                    sheets.push({ solutions, files: await downloaded(names) });
                }

                for (const { solutions, files } of sheets) {
                    const name = german(solutions ? 'practice.sheet.solutions' : 'practice.sheet.tasks');
                    const onPages = files.map((file, k) => {
                        const svg = readFileSync(file, 'utf8');
                        assert.match(svg, /<svg [^>]*width="210mm" height="297mm"/);
                        // Four pixels to the millimetre; the first task's field measured at ten.
                        const drawn = rsvgRendering(file, 4 * 25.4);
                        assert.deepEqual([drawn.width, drawn.height], [840, 1188], `${file}: 210 x 297 mm`);
                        assert.ok(drawnPixels(drawn) > 2000, `${file} is drawn, not blank`);
                        if (!solutions && k === 0) {
                            firstField = assertFieldAxis(rsvgRendering(file), `${file} in librsvg`);
                        }
                        const texts = rsvgTexts(file, folder);
                        const header = german('practice.sheet.header', name, code, k + 1, files.length);
                        assert.ok(texts.includes(header), `"${header}" on ${file}: ${texts}`);
                        return texts;
                    });
                    for (const heading of headings) {
                        const holding = onPages.filter((texts) => texts.includes(heading));
                        assert.equal(holding.length, 1, `"${heading}" once on the ${name}`);
                    }
                    const answers = onPages.join('').split(german('practice.sheet.solution', '')).length - 1;
                    assert.equal(answers, solutions ? headings.length : 0, `the answers on the ${name}`);
                }

                // The touch screen's button opens the same dialog, with printing. Only Chromium's
                // DevTools protocol gives a page a touch screen's coarse pointer.
                if (!inFirefox) {
                    await page.tap('#WorksheetButton');
                    await page.waitForSelector('#SheetsDialog[open]', { timeout: 10000 });
                    assert.ok(await page.$('#SheetsDialog button[value="print"]'), 'printing offered');
                    await page.keyboard.press('Escape');
                    await page.waitForFunction(() => document.getElementById('SheetsDialog') === null);
                }

                // The browser's print: every page of both sheets on an A4 page of its own, as
                // vectors, each with the code.
                const printed = join(folder, 'blaetter.pdf');
                writeFileSync(printed, await page.pdf({ preferCSSPageSize: true }));
                const paper = pdfPages(printed);
                assert.equal(paper.pages, pageCounts[0] + pageCounts[1]);
                assert.ok(Math.abs(paper.widthMm - 210) < 0.5 && Math.abs(paper.heightMm - 297) < 0.5,
                    `A4, not ${paper.widthMm} x ${paper.heightMm} mm`);
                assert.deepEqual(pdfBitmaps(printed), [], 'no screenshot: vectors only');
                const printedField = assertFieldAxis(popplerRendering(printed), 'the printed first page');
                assert.ok(Math.abs(printedField.leftMm - firstField.leftMm) <= 0.5 &&
                    Math.abs(printedField.topMm - firstField.topMm) <= 0.5,
                    `the field's axis printed at ${printedField.leftMm}, ${printedField.topMm} mm as on the page, ` +
                    `${firstField.leftMm}, ${firstField.topMm} mm`);
                execFileSync('pdftoppm', ['-r', '20', '-png', printed, join(folder, 'printed')]);
                const rendered = readdirSync(folder).filter((file) => file.startsWith('printed'));
                assert.equal(rendered.length, paper.pages, 'poppler draws every page');
                const printedPages = readTexts(printed).split('\f').slice(0, paper.pages);
                const headers = pageCounts.flatMap((count, index) => Array.from({ length: count },
                    (unused, k) => german('practice.sheet.header',
                        german(index === 0 ? 'practice.sheet.tasks' : 'practice.sheet.solutions'), code, k + 1, count)));
                for (const [k, texts] of printedPages.entries()) {
                    assert.ok(texts.includes(headers[k]), `"${headers[k]}" on page ${k + 1}: ${texts}`);
                }
                for (const heading of headings) {
                    assert.equal(printedPages.filter((texts) => texts.includes(heading)).length, 2,
                        `"${heading}" on the task sheet and the solution sheet: ${JSON.stringify(printedPages)}`);
                }
                assert.equal(await page.$('#PrintSheet'), null, 'the sheets leave the page after printing');

                // "PDF": the print window with the same pages, on paper of their size.
                await page.evaluate(() => {
                    globalThis.printed = [];
                    window.print = () => globalThis.printed.push([
                        document.getElementById('PrintPage')?.textContent,
                        document.querySelectorAll('#PrintSheet svg').length]);
                });
                await page.keyboard.down('Control');
                await page.keyboard.press('s');
                await page.keyboard.up('Control');
                await page.waitForSelector('#SheetsDialog[open]', { timeout: 10000 });
                await page.click('#SheetsDialog button[value="pdf"]');
                await page.waitForFunction(() => globalThis.printed.length === 1);
                assert.deepEqual(await page.evaluate(() => globalThis.printed),
                    [['@page { size: 210mm 297mm; margin: 0; }', paper.pages]]);
                assert.deepEqual(problems, []);
            } finally {
                await page.close();
                rmSync(folder, { recursive: true, force: true });
            }
        });
});
