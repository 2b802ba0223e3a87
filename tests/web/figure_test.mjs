// Figures as links and files in the browser, driven as a teacher or a pupil drives them: the
// link copied through the page's own command and the clipboard opens the same drawing in a new
// page; a figure file written by the native core opens through the file chooser (Ctrl+O) and
// by a drop on the paper with the native frame's pixels, and the file the page downloads opens
// natively with the browser's pixels; a bad link or file shows its German message and leaves
// the drawing as it was; a figure that would replace placed points asks first. Worksheets: the
// drawing saved as SVG and PNG and printed, measured on paper by librsvg and poppler, and put
// on the clipboard as a picture.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { textOf } from './support/catalogue.mjs';
import { assertSamePixels, browserFrame, clipboardPicture, desktopFrame, settledFrame } from './support/frames.mjs';
import { allowClipboard, inFirefox, lessonSession, loadLesson, openPage } from './support/lessonbrowser.mjs';
import { pdfBitmaps, pdfPages, pdfTexts, popplerRendering, RenderPixelsPerMm, rsvgRendering,
    xAxisMeasures } from './support/paper.mjs';
import { decodePng, pngResolutions } from './support/png.mjs';

const session = lessonSession({ downloads: true });
const paper = { x: 0, y: 27 };
// The drawing panel at the designed size, in lesson pixels.
const panel = [857, 672];

let folder = null;
before(() => {
    folder = mkdtempSync(join(tmpdir(), 'vs-figure-'));
});
after(() => rmSync(folder, { recursive: true, force: true }));

const german = (key, ...values) =>
    textOf('de', key).replace(/%([1-9])/g, (placeholder, n) => String(values[Number(n) - 1]));
const cellText = (page, column, row) =>
    page.$eval(`#SG1 td[data-column="${column}"][data-row="${row}"]`, (cell) => cell.textContent);
const pointRow = async (page, row) =>
    [await cellText(page, 0, row), await cellText(page, 1, row), await cellText(page, 2, row)];
const clickPaper = (page, x, y) => page.mouse.click(paper.x + x, paper.y + y);

// A figure the pupil builds: three points, the horizontal slider two pages up, the grid in
// place of the millimetre paper, no arrows; and the same for the native frame reference.
async function buildFigure(page) {
    await clickPaper(page, 436, 286);
    await clickPaper(page, 536, 286);
    await clickPaper(page, 486, 186);
    await page.focus('#TB1');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    await page.click('#S10');
    await page.click('#CB2');
}
const builtFigure = [
    'down:L:436:286', 'up:L:436:286', 'down:L:536:286', 'up:L:536:286',
    'down:L:486:186', 'up:L:486:186', 'track:TB1:5', 'track:TB1:10', 'button:S10', 'check:CB2:0',
];

async function withKey(page, key) {
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
}

const openDialog = (page, id) => page.waitForSelector(`#${id}[open]`, { timeout: 10000 });
const dialogGone = (page, id) =>
    page.waitForFunction((which) => document.getElementById(which) === null, {}, id);
const focusedText = (page) => page.evaluate(() => document.activeElement?.textContent ?? '');

// The error box's message, once it shows.
async function errorMessage(page) {
    await page.waitForSelector('#ErrorBox[open]', { timeout: 10000 });
    return page.$eval('#ErrorText', (text) => text.textContent);
}

// Records on the page each time a file input is asked to show its chooser, and whether the page
// had the user's activation then (without it the browser shows no chooser).
function watchChooserRequests(page) {
    return page.evaluate(() => {
        if (globalThis.chooserRequests) {
            return;
        }
        globalThis.chooserRequests = [];
        const click = HTMLInputElement.prototype.click;
        HTMLInputElement.prototype.click = function clickAndRecord() {
            if (this.type === 'file') {
                globalThis.chooserRequests.push(navigator.userActivation?.isActive ?? null);
            }
            return click.call(this);
        };
    });
}

// Chooses `file` through Ctrl+O and the browser's file chooser. In CI runs headless Chromium
// has now and then shown no chooser after Ctrl+O (not seen in 27 runs on a loaded machine here):
// the key is pressed once more, and what the page did the first time (whether it asked for the
// chooser, and with the user's activation) is written to the log, so that a cause in the page
// shows. A page that never opens the chooser fails on the second press.
async function chooseFile(page, file) {
    await watchChooserRequests(page);
    const requests = () => page.evaluate(() => [...globalThis.chooserRequests]);
    for (let attempt = 1; ; ++attempt) {
        const before = (await requests()).length;
        try {
            const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
                withKey(page, 'o')]);
            assert.deepEqual(chooser.isMultiple(), false);
            await chooser.accept([file]);
            return;
        } catch (error) {
            const made = JSON.stringify((await requests()).slice(before));
            const what = `no file chooser after Ctrl+O (press ${attempt}); the page's requests ` +
                `for it, each with whether it had the user's activation: ${made}`;
            if (attempt === 2) {
                throw new Error(what, { cause: error });
            }
            process.stderr.write(`${what}; Ctrl+O again\n`);
        }
    }
}

// Drops a file of `text` on the paper as a file manager would.
function dropFile(page, name, text) {
    return page.evaluate((fileName, content) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([content], fileName, { type: 'application/json' }));
        const canvas = document.getElementById('PaintBox1');
        const box = canvas.getBoundingClientRect();
        const at = { clientX: box.left + 300, clientY: box.top + 300, bubbles: true, cancelable: true };
        const over = new DragEvent('dragover', { ...at, dataTransfer: transfer });
        canvas.dispatchEvent(over);
        canvas.dispatchEvent(new DragEvent('drop', { ...at, dataTransfer: transfer }));
        return over.defaultPrevented;
    }, name, text);
}

// How many figures the page has opened or refused so far; `opened` waits for the next.
const openings = (page) => page.evaluate(() => globalThis.verschiebung.figures.openings);
async function nextOpening(page) {
    const before = await openings(page);
    return async () => {
        await page.waitForFunction((count) => globalThis.verschiebung.figures.openings > count,
            { timeout: 10000 }, before);
        await settledFrame(page);
    };
}

function nativeFigureFile() {
    const file = join(folder, 'native.figur.json');
    const frame = desktopFrame(...panel, 1, [...builtFigure, `save:${file}`]);
    return { file, frame, text: readFileSync(file, 'utf8') };
}

describe('the link', () => {
    test('"Link kopieren" puts the figure\'s address on the clipboard; it opens the same drawing', async () => {
        await allowClipboard(session.browser, session.site.url);
        let copied = '';
        let drawn = null;
        let rows = null;
        await session.withLesson({}, async (page) => {
            await buildFigure(page);
            await page.evaluate(() => { globalThis.keptWithoutReload = true; });
            drawn = await browserFrame(page);
            rows = [await pointRow(page, 1), await pointRow(page, 2), await pointRow(page, 3)];
            await withKey(page, 's');
            await openDialog(page, 'FigureDialog');
            assert.equal(await focusedText(page), 'Figur speichern', 'the first choice has the focus');
            await page.keyboard.press('Tab');
            assert.equal(await focusedText(page), 'Link kopieren');
            await page.keyboard.press('Enter');
            await dialogGone(page, 'FigureDialog');
            await page.waitForFunction((text) => {
                const notice = document.getElementById('Notice');
                return notice && !notice.hidden && notice.textContent === text;
            }, { timeout: 10000 }, german('page.figure.linkCopied'));
            assert.equal(await page.$eval('#Notice', (notice) => notice.getAttribute('role')), 'status');
            copied = await page.evaluate(() => navigator.clipboard.readText());
            assert.equal(copied, page.url(), 'the clipboard holds the page\'s whole address');
            assert.match(copied, /^http:\/\/127\.0\.0\.1:\d+\/#figur=[A-Za-z0-9_-]+$/);
            assert.equal(await page.evaluate(() => globalThis.keptWithoutReload), true, 'no reload');
            await page.waitForFunction(() => document.getElementById('Notice').hidden,
                { timeout: 15000 });
            assert.ok((await browserFrame(page)).pixels.equals(drawn.pixels), 'copying changes nothing');
        });

        const { page, problems } = await openPage(session.browser, copied);
        try {
            assert.equal(await loadLesson(page, copied), 'ready');
            const shown = await browserFrame(page);
            assert.ok(shown.pixels.equals(drawn.pixels), 'the new page shows the same drawing');
            assert.deepEqual([await pointRow(page, 1), await pointRow(page, 2),
                await pointRow(page, 3)], rows);
            assert.equal(await page.$('#FigureQuestion'), null, 'no question without points');
            assert.deepEqual(problems, []);
        } finally {
            await page.close();
        }
    });

    test('the dialog of Ctrl+S closes with Escape, doing nothing, and gives the focus back', async () => {
        await session.withLesson({}, async (page) => {
            await page.focus('#TB1');
            const before = await page.url();
            await withKey(page, 's');
            await openDialog(page, 'FigureDialog');
            const named = await page.$eval('#FigureDialog', (dialog) => [
                document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
                document.getElementById(dialog.getAttribute('aria-describedby')).textContent]);
            assert.deepEqual(named, [german('page.figure.dialogTitle'), german('page.figure.dialogText')]);
            await page.keyboard.press('Escape');
            await dialogGone(page, 'FigureDialog');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'TB1');
            assert.equal(await page.url(), before, 'the address keeps no figure');
            assert.equal(await page.$('#Notice'), null);
            // The slider's keys are the slider's again.
            await page.keyboard.press('PageUp');
            assert.equal(await page.$eval('#L7', (label) => label.textContent), '0,1');
        });
    });

    test('Ctrl+S in the table\'s cell editor types nothing and leaves the grid\'s keys working', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            await page.click('#SG1 td[data-column="1"][data-row="1"]');
            await page.keyboard.type('2');
            await withKey(page, 's');
            await openDialog(page, 'FigureDialog');
            await page.keyboard.press('Escape');
            await dialogGone(page, 'FigureDialog');
            assert.equal(await cellText(page, 1, 1), '2', 'the typed text is kept, with no "s"');
            await page.focus('#SG1');
            await page.keyboard.press('Enter');
            assert.equal(await page.$eval('#SG1 input', (input) => input.value), '2');
            await page.keyboard.press('Escape');
            assert.equal(await page.$('#SG1 input'), null);
        });
    });

    test('a figure link typed into the address asks first when there are points; "Abbrechen" keeps them', async () => {
        const link = `#${(await nativeLink())}`;
        await session.withLesson({}, async (page) => {
            await clickPaper(page, 436, 286);
            const drawn = await drawnFrame(page);
            const done = await nextOpening(page);
            await page.evaluate((fragment) => { location.hash = fragment; }, link);
            await openDialog(page, 'FigureQuestion');
            await page.click('#FigureQuestion button:last-of-type');
            await dialogGone(page, 'FigureQuestion');
            await done();
            assert.deepEqual(await drawnFrame(page), drawn, 'kept after "Abbrechen"');
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
        });
    });
});

// The native figure as a link, read back from the page's own writing of it.
async function nativeLink() {
    const { text } = nativeFigureFile();
    let link = '';
    await session.withLesson({}, async (page) => {
        const done = await nextOpening(page);
        await dropFile(page, 'native.figur.json', text);
        await done();
        link = await page.evaluate(() => globalThis.verschiebung.lesson.figureLink());
    });
    return link;
}

// The frame's pixels as a comparable value.
async function drawnFrame(page) {
    const frame = await browserFrame(page);
    return frame.pixels.toString('base64');
}

describe('the file', () => {
    test('a figure file of the native core opens through Ctrl+O with the native frame\'s pixels', async () => {
        const native = nativeFigureFile();
        assert.match(native.text, /^\{"format": "verschiebung-figur", "version": 1/);
        await session.withLesson({}, async (page) => {
            const done = await nextOpening(page);
            await chooseFile(page, native.file);
            await done();
            assert.deepEqual(await pointRow(page, 3), ['C', '2', '3']);
            assertSamePixels(await browserFrame(page), native.frame, 'the native figure by Ctrl+O');
            assert.equal(await page.$('#FigureQuestion'), null, 'no question without points');
        });
    });

    test('a figure file dropped on the paper opens with the native frame\'s pixels', async () => {
        const native = nativeFigureFile();
        await session.withLesson({}, async (page) => {
            const done = await nextOpening(page);
            assert.equal(await dropFile(page, 'native.figur.json', native.text), true,
                'the paper takes a dragged file');
            await done();
            assertSamePixels(await browserFrame(page), native.frame, 'the native figure dropped');
        });
    });

    test('"Figur speichern" downloads a file that the native core opens with the same pixels', async () => {
        await session.withLesson({}, async (page) => {
            const downloaded = await session.nextDownload(page);
            await buildFigure(page);
            await withKey(page, 's');
            await openDialog(page, 'FigureDialog');
            await page.keyboard.press('Enter');
            const file = await downloaded();
            assert.equal(basename(file), 'Verschiebung.figur.json');
            assert.ok(existsSync(file));
            const browser = await browserFrame(page);
            assertSamePixels(browser, desktopFrame(...panel, 1, [`open:${file}`]),
                'the downloaded figure opened natively');
            assert.equal(readFileSync(file, 'utf8'), nativeFigureFile().text,
                'the browser writes the file as the native core does');
        });
    });
});

describe('bad input', () => {
    const plain = () => desktopFrame(...panel, 1);
    const links = [
        ['cut off', '#figur=eyJmb3JtYXQiOiJ2ZXJzY2hpZWJ1bmctZmlndXIi', 'figure.error.linkDamaged'],
        ['without a figure', '#figur=', 'figure.error.linkNoFigure'],
        ['of a later version',
            `#figur=${Buffer.from('{"format":"verschiebung-figur","version":2,"points":[]}').toString('base64url')}`,
            'figure.error.newerVersion'],
    ];
    for (const [what, fragment, key] of links) {
        test(`a link ${what} shows its German message and the plain lesson`, async () => {
            const address = session.site.url + fragment;
            const { page, problems } = await openPage(session.browser, address);
            try {
                assert.equal(await loadLesson(page, address), 'ready');
                assert.equal(await errorMessage(page), german(key));
                assertSamePixels(await browserFrame(page), plain(), `the lesson after a link ${what}`);
                assert.deepEqual(await pointRow(page, 1), ['', '', '']);
                assert.deepEqual(problems, []);
            } finally {
                await page.close();
            }
        });
    }

    const files = [
        ['not JSON', 'figur.json', '{\n  "points": [],\n}\n', ['figure.error.damaged', 3, 1]],
        ['no figure', 'notes.json', '{"a": 1}', ['figure.error.notFigure']],
        ['too long', 'big.json', `${' '.repeat(64 * 1024)}{}`, ['figure.error.fileTooLong', 64]],
    ];
    for (const [what, name, text, [key, ...values]] of files) {
        test(`a file with ${what} shows its German message and leaves the drawing`, async () => {
            const file = join(folder, name);
            writeFileSync(file, text);
            await session.withLesson({}, async (page) => {
                await clickPaper(page, 436, 286);
                const drawn = await drawnFrame(page);
                let done = await nextOpening(page);
                await chooseFile(page, file);
                await done();
                assert.equal(await errorMessage(page), german(key, ...values));
                await page.click('#ErrorBox .button');
                await page.waitForSelector('#ErrorBox:not([open])');
                done = await nextOpening(page);
                await dropFile(page, name, text);
                await done();
                assert.equal(await errorMessage(page), german(key, ...values));
                assert.equal(await page.$('#FigureQuestion'), null, 'no question for a refused file');
                assert.deepEqual(await drawnFrame(page), drawn);
                assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
            });
        });
    }
});

describe('the question before replacing points', () => {
    test('"Abbrechen" or Escape keeps the points, "Figur öffnen" opens the figure', async () => {
        const native = nativeFigureFile();
        await session.withLesson({}, async (page) => {
            await clickPaper(page, 336, 386);
            const drawn = await drawnFrame(page);

            let done = await nextOpening(page);
            await chooseFile(page, native.file);
            await openDialog(page, 'FigureQuestion');
            const question = await page.$eval('#FigureQuestion', (dialog) => [dialog.getAttribute('role'),
                document.getElementById(dialog.getAttribute('aria-describedby')).textContent]);
            assert.deepEqual(question, ['alertdialog', german('figure.replace.question')]);
            assert.equal(await focusedText(page), 'Figur öffnen');
            await page.keyboard.press('Escape');
            await dialogGone(page, 'FigureQuestion');
            await done();
            assert.deepEqual(await drawnFrame(page), drawn, 'kept after Escape');
            assert.deepEqual(await pointRow(page, 1), ['A', '-1', '-1']);

            done = await nextOpening(page);
            await dropFile(page, 'native.figur.json', native.text);
            await openDialog(page, 'FigureQuestion');
            await page.click('#FigureQuestion button:last-of-type');
            await dialogGone(page, 'FigureQuestion');
            await done();
            assert.deepEqual(await drawnFrame(page), drawn, 'kept after "Abbrechen"');

            done = await nextOpening(page);
            await dropFile(page, 'native.figur.json', native.text);
            await openDialog(page, 'FigureQuestion');
            await page.keyboard.press('Enter');
            await dialogGone(page, 'FigureQuestion');
            await done();
            assertSamePixels(await browserFrame(page), native.frame, 'the figure after "Figur öffnen"');
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
        });
    });
});

// The choices of the dialog of Ctrl+S (or of the touch screen's button), group by group:
// [heading, [button, ...]], ...
function dialogChoices(page) {
    return page.$$eval('#FigureDialog .choices', (groups) => groups.map((group) => [
        document.getElementById(group.getAttribute('aria-labelledby')).textContent,
        [...group.querySelectorAll('button')].map((button) => button.textContent)]));
}

// Presses the dialog's button of `label` and waits until the dialog is gone.
async function choose(page, label) {
    const buttons = await page.$$('#FigureDialog button');
    const labels = await Promise.all(buttons.map((button) => button.evaluate((b) => b.textContent)));
    assert.ok(labels.includes(label), `no button "${label}" in ${JSON.stringify(labels)}`);
    await buttons[labels.indexOf(label)].click();
    await dialogGone(page, 'FigureDialog');
}

// Saves the drawing through Ctrl+S and the dialog's button `label`; answers the file's bytes
// and name, the file itself removed, so that the next download may take the same name.
async function savedThroughDialog(page, label) {
    const downloaded = await session.nextDownload(page);
    await withKey(page, 's');
    await openDialog(page, 'FigureDialog');
    await choose(page, label);
    const file = await downloaded();
    const bytes = readFileSync(file);
    rmSync(file);
    return { bytes, name: basename(file) };
}

const pictureTypes = ['save.type.png', 'save.type.screenPng', 'save.type.svg', 'save.type.pdf'];

// The drawing's x axis is 827 pixels of 0.2 mm long, up to its arrow's tip; a ruler on the
// paper finds its ticks and its numbers 1 cm apart.
function assertTrueScale(measures, what) {
    assert.ok(Math.abs(measures.lengthMm - 165.4) <= 0.2, `${what}: the axis ${measures.lengthMm} mm long`);
    assert.ok(measures.tickGapsMm.length >= 14, `${what}: ticks ${JSON.stringify(measures.tickGapsMm)}`);
    for (const gap of measures.tickGapsMm) {
        assert.ok(Math.abs(gap - 10) <= 0.1, `${what}: ticks ${JSON.stringify(measures.tickGapsMm)} mm apart`);
    }
    assert.ok(measures.numberGapsMm.length >= 12, `${what}: numbers ${JSON.stringify(measures.numberGapsMm)}`);
    for (const gap of measures.numberGapsMm) {
        assert.ok(Math.abs(gap - 10) <= 0.2, `${what}: numbers ${JSON.stringify(measures.numberGapsMm)} mm apart`);
    }
}

describe('worksheets', () => {
    test('Ctrl+S saves the drawing as SVG and as PNG: true scale in librsvg, the canvas\'s pixels, 300 dpi', async () => {
        await session.withLesson({}, async (page) => {
            assert.equal(await page.$eval('#WorksheetButton', (button) => getComputedStyle(button).display),
                'none', 'a mouse screen shows no button of its own for worksheets');
            await buildFigure(page);
            await withKey(page, 's');
            await openDialog(page, 'FigureDialog');
            assert.deepEqual(await dialogChoices(page), [
                [german('page.save.figureGroup'), [german('page.figure.saveFile'), german('page.figure.copyLink')]],
                [german('page.save.pictureGroup'), pictureTypes.map((key) => german(key))],
            ], 'the figure\'s choices, then the desktop\'s picture file types');
            await page.keyboard.press('Escape');
            await dialogGone(page, 'FigureDialog');

            const svg = await savedThroughDialog(page, german('save.type.svg'));
            assert.equal(svg.name, 'Verschiebung.svg');
            const text = svg.bytes.toString('utf8');
            assert.match(text, /<svg [^>]*width="171.4mm" height="134.4mm" viewBox="0 0 857 672"/);
            assert.match(text, /<title>Verschiebung<\/title>/);
            assert.doesNotMatch(text, /<image/, 'vectors, no bitmap');
            for (const label of ['A', "B'", 'C', 'x', 'y', '-3']) {
                assert.ok(text.includes(`>${label}</text>`), `the label ${label} as text`);
            }
            const svgFile = join(folder, 'blatt.svg');
            writeFileSync(svgFile, svg.bytes);
            const drawing = rsvgRendering(svgFile);
            assert.deepEqual([drawing.width, drawing.height], [1714, 1344], '171.4 mm x 134.4 mm');
            assertTrueScale(xAxisMeasures(drawing, RenderPixelsPerMm), 'the SVG in librsvg');

            const shown = await browserFrame(page);
            const screen = await savedThroughDialog(page, german('save.type.screenPng'));
            assert.equal(screen.name, 'Verschiebung.png');
            const pixels = decodePng(screen.bytes);
            assert.deepEqual([pixels.width, pixels.height], [shown.width, shown.height]);
            let differing = 0;
            for (let y = 0; y < pixels.height; ++y) {
                for (let x = 0; x < pixels.width; ++x) {
                    const at = (y * shown.width + x) * 4;
                    const [red, green, blue] = pixels.pixel(x, y);
                    differing += red !== shown.pixels[at] || green !== shown.pixels[at + 1] ||
                        blue !== shown.pixels[at + 2] ? 1 : 0;
                }
            }
            assert.equal(differing, 0, 'the PNG is the canvas\'s pixels as shown');
            // 50 pixels to the centimetre, as a program that places pictures by it reads it.
            assert.deepEqual(pngResolutions(screen.bytes), { found: [[5000, 5000, 1]], index: 1 });

            const print = await savedThroughDialog(page, german('save.type.png'));
            const sharp = decodePng(print.bytes);
            assert.deepEqual([sharp.width, sharp.height], [2025, 1588], '171.4 mm x 134.4 mm at 300 dpi');
            assert.deepEqual(pngResolutions(print.bytes), { found: [[11811, 11811, 1]], index: 1 });
            assertTrueScale(xAxisMeasures(sharp, 300 / 25.4), 'the PNG at 300 dpi');
        });
    });

    test('printing puts the drawing alone on the sheet, as vectors at true scale; "PDF" prints on a page of its size', async () => {
        await session.withLesson({}, async (page) => {
            await buildFigure(page);
            // The browser's print, as Ctrl+P or its menu starts it: its PDF of the page.
            const sheetFile = join(folder, 'blatt.pdf');
            writeFileSync(sheetFile, await page.pdf({ format: 'A4' }));
            const sheet = pdfPages(sheetFile);
            assert.equal(sheet.pages, 1);
            assert.ok(Math.abs(sheet.widthMm - 210) < 0.5 && Math.abs(sheet.heightMm - 297) < 0.5,
                `an A4 sheet, ${sheet.widthMm} x ${sheet.heightMm} mm`);
            assert.deepEqual(pdfBitmaps(sheetFile), [], 'no screenshot: vectors only');
            const texts = pdfTexts(sheetFile);
            for (const label of ["A'", "B'", 'x', 'y']) {
                assert.ok(texts.includes(label), `the label ${label} as text in ${JSON.stringify(texts)}`);
            }
            assert.ok(!texts.includes(german('window.title')), 'nothing of the page but the drawing');
            const printed = xAxisMeasures(popplerRendering(sheetFile), RenderPixelsPerMm);
            assertTrueScale(printed, 'the printed sheet');
            // The drawing in the middle of the sheet (its axis 2 mm from its left edge and
            // 67.2 mm from its top), give or take the browser's rounding to its pixels.
            const left = (sheet.widthMm - 171.4) / 2 + 2;
            const top = (sheet.heightMm - 134.4) / 2 + 67.2;
            assert.ok(Math.abs(printed.leftMm - left) <= 1, `axis at ${printed.leftMm} mm, not ${left}`);
            assert.ok(Math.abs(printed.topMm - top) <= 1, `axis at ${printed.topMm} mm, not ${top}`);
            assert.equal(await page.$('#PrintSheet'), null, 'the sheet leaves the page after printing');

            // "PDF": the print window on a page of the drawing's size, where the pupil saves as PDF.
            await page.evaluate(() => {
                globalThis.printed = [];
                window.print = () => globalThis.printed.push(document.getElementById('PrintPage')?.textContent);
            });
            await withKey(page, 's');
            await openDialog(page, 'FigureDialog');
            await choose(page, german('save.type.pdf'));
            await page.waitForFunction(() => globalThis.printed.length === 1);
            assert.deepEqual(await page.evaluate(() => globalThis.printed),
                ['@page { size: 171.4mm 134.4mm; margin: 0; }']);
            const pdfFile = join(folder, 'zeichnung.pdf');
            writeFileSync(pdfFile, await page.pdf({ preferCSSPageSize: true }));
            const drawingPage = pdfPages(pdfFile);
            assert.equal(drawingPage.pages, 1);
            assert.ok(Math.abs(drawingPage.widthMm - 171.4) < 0.3 && Math.abs(drawingPage.heightMm - 134.4) < 0.3,
                `a page of the drawing's size, ${drawingPage.widthMm} x ${drawingPage.heightMm} mm`);
            const onPage = xAxisMeasures(popplerRendering(pdfFile), RenderPixelsPerMm);
            assertTrueScale(onPage, 'the drawing\'s PDF page');
            assert.ok(Math.abs(onPage.leftMm - 2) <= 0.3 && Math.abs(onPage.topMm - 67.2) <= 0.3,
                `the axis at ${onPage.leftMm}, ${onPage.topMm} mm`);
        });
    });

    test('where the browser keeps no picture on the clipboard, Ctrl+C on the drawing says so; the help tells the browser\'s way', async () => {
        await session.withLesson({}, async (page) => {
            await page.evaluate(() => Object.defineProperty(window, 'ClipboardItem', { value: undefined }));
            await page.focus('#PaintBox1');
            await withKey(page, 'c');
            await page.waitForFunction((text) => document.getElementById('Notice')?.textContent === text,
                { timeout: 10000 }, german('page.picture.notCopied'));
            await page.keyboard.press('F1');
            await page.waitForSelector('#HelpWindow[open]');
            const help = await page.$eval('#HelpText', (text) => text.innerHTML);
            assert.ok(help.includes(textOf('de', 'help.lesson.worksheets.browser')), 'the browser\'s paragraphs');
            assert.ok(!help.includes(textOf('de', 'help.lesson.worksheets.desktop')), 'not the desktop\'s');
        });
    });

    // Only Chromium's DevTools protocol gives a page a touch screen's coarse pointer, and a
    // headless Firefox clipboard holds no pictures.
    test('on a touch screen a button beside the help opens the dialog with printing, "Bild kopieren" and opening',
        { skip: inFirefox && 'no touch screen and no pictures on the clipboard in headless Firefox' }, async () => {
            await allowClipboard(session.browser, session.site.url);
            await session.withLesson({ hasTouch: true }, async (page) => {
                assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
                await page.tap('#PaintBox1');
                await page.tap('#WorksheetButton');
                await openDialog(page, 'FigureDialog');
                assert.equal(await page.$eval('#WorksheetButton', (button) => button.getAttribute('aria-label')),
                    german('page.figure.dialogTitle'));
                const groups = await dialogChoices(page);
                assert.equal(groups.length, 3);
                assert.deepEqual(groups[2], [german('page.save.moreGroup'),
                    [german('print.action'), german('page.picture.copy'), german('figure.open.action')]]);
                const shown = await browserFrame(page);
                await choose(page, german('page.picture.copy'));
                await page.waitForFunction((text) => document.getElementById('Notice')?.textContent === text,
                    { timeout: 10000 }, german('page.picture.copied'));
                const copied = await clipboardPicture(page);
                assert.ok(copied, 'no picture on the clipboard');
                assert.deepEqual([copied.width, copied.height], [shown.width, shown.height]);
                assert.ok(Buffer.from(copied.pixels, 'base64').equals(shown.pixels),
                    'the picture on the clipboard is the drawing as shown');
            });
        });
});
