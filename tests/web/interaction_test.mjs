// The lesson in the browser driven as a pupil drives it, with real mouse, touch and keyboard
// input: points added, dragged and deleted on the paper, the sliders and their fine steps,
// the view switches and check boxes, typed coordinates in the table, "Tabelle kopieren", the
// animation, and a larger window. What the page shows comes from the engine.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { browserFrame, clipboardPicture, colourAt, hasColour, settledFrame } from './support/frames.mjs';
import { allowClipboard, boxOf, inFirefox, lessonSession } from './support/lessonbrowser.mjs';

const session = lessonSession();
const paper = { x: 0, y: 27 };
const red = 'ff0000';
const green = '008000';

const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
const cellText = (page, column, row) =>
    page.$eval(`#SG1 td[data-column="${column}"][data-row="${row}"]`, (cell) => cell.textContent);
const pointRow = async (page, row) =>
    [await cellText(page, 0, row), await cellText(page, 1, row), await cellText(page, 2, row)];

// Resolves once the page has gone through `count` display refreshes, each of which would take
// the animation's due steps if it were running.
function displayRefreshes(page, count) {
    return page.evaluate((left) => new Promise((done) => {
        const next = () => (left-- > 0 ? requestAnimationFrame(next) : done());
        next();
    }), count);
}

async function clickPaper(page, x, y, options) {
    await page.mouse.click(paper.x + x, paper.y + y, options);
}

describe('the paper', () => {
    test('a click adds a red marker, a drag moves it, a right click deletes it', async () => {
        await session.withLesson({}, async (page) => {
            assert.notEqual(colourAt(await browserFrame(page), 436, 286), red);
            await clickPaper(page, 436, 286);
            assert.equal(colourAt(await browserFrame(page), 436, 286), red);
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
            // the drawing's text for a screen reader follows the figure
            const described = await page.$eval('#PaintBox1',
                (canvas) => canvas.getAttribute('aria-description'));
            assert.ok(described.startsWith('1 Punkt: A x 1, y 1. Verschiebung: horizontal 0, ' +
                'vertikal 0.'), described);
            assert.ok(described.includes('rechte Maustaste: Punkt löschen'), described);

            // the hand over the point, the arrow beside it
            await page.mouse.move(paper.x + 437, paper.y + 287);
            assert.equal(await page.$eval('#PaintBox1', (canvas) => canvas.style.cursor), 'pointer');
            await page.mouse.down();
            await page.mouse.move(paper.x + 461, paper.y + 262);
            await page.mouse.move(paper.x + 486, paper.y + 236);
            await page.mouse.up();
            let frame = await browserFrame(page);
            assert.equal(colourAt(frame, 486, 236), red);
            assert.notEqual(colourAt(frame, 436, 286), red);
            assert.deepEqual(await pointRow(page, 1), ['A', '2', '2']);
            await page.mouse.move(paper.x + 600, paper.y + 500);
            assert.equal(await page.$eval('#PaintBox1', (canvas) => canvas.style.cursor), 'default');

            await clickPaper(page, 486, 236, { button: 'right' });
            frame = await browserFrame(page);
            assert.notEqual(colourAt(frame, 486, 236), red);
            assert.deepEqual(await pointRow(page, 1), ['', '', '']);
        });
    });

    test('a touch tap adds a point, a drag moves it, a long press deletes it', async () => {
        await session.withLesson({ hasTouch: true }, async (page) => {
            await page.touchscreen.tap(paper.x + 436, paper.y + 286);
            assert.equal(colourAt(await browserFrame(page), 436, 286), red);
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);

            await page.touchscreen.touchStart(paper.x + 436, paper.y + 286);
            for (let step = 1; step <= 10; ++step) {
                await page.touchscreen.touchMove(paper.x + 436 + 5 * step, paper.y + 286 - 5 * step);
            }
            await page.touchscreen.touchEnd();
            assert.equal(colourAt(await browserFrame(page), 486, 236), red);
            assert.deepEqual(await pointRow(page, 1), ['A', '2', '2']);

            // held still: the point goes while the finger is still down
            await page.touchscreen.touchStart(paper.x + 486, paper.y + 236);
            await page.waitForFunction(() => document.querySelector(
                '#SG1 td[data-column="0"][data-row="1"]').textContent === '', { timeout: 5000 });
            await page.touchscreen.touchEnd();
            assert.notEqual(colourAt(await browserFrame(page), 486, 236), red);
            assert.deepEqual(await pointRow(page, 1), ['', '', '']);
        });
    });
});

describe('the controls', () => {
    test('the sliders and their fine-step buttons move the image', async () => {
        await session.withLesson({}, async (page) => {
            await clickPaper(page, 436, 286);
            await page.focus('#TB1');
            await page.keyboard.press('ArrowRight');
            assert.equal(await textOf(page, 'L7'), '0,02');
            await page.keyboard.press('PageUp');
            assert.equal(await textOf(page, 'L7'), '0,12');
            // a slider's step draws the figure over the kept background
            await settledFrame(page);
            assert.equal(await page.evaluate(
                () => globalThis.verschiebung.window.drawing.frame.backgroundDrawn()), false);
            await page.click('#s13 .spin-up');
            assert.equal(await textOf(page, 'L7'), '0,14');
            assert.equal(await page.$eval('#TB1', (bar) => bar.value), '7');
            // A' seven pixels right of A: its green marker beside A's red one
            assert.equal(colourAt(await browserFrame(page), 443, 286), green);
            assert.equal(await cellText(page, 4, 4), '1,14', "A' x");

            // a press on the vertical slider's groove near its right end
            const bar = await boxOf(page, '#TB2');
            await page.mouse.click(bar.x + bar.width - 8, bar.y + bar.height / 2);
            const vertical = await textOf(page, 'L8');
            assert.ok(vertical.startsWith('7') || vertical.startsWith('8'), `L8 reads ${vertical}`);
            await page.click('#s15 .spin-down');
            assert.notEqual(await textOf(page, 'L8'), vertical);
            await page.focus('#TB2');
            await page.keyboard.press('Home');
            assert.equal(await textOf(page, 'L8'), '-8');
        });
    });

    test('the speed buttons switch paper, grid and axes; the check boxes switch', async () => {
        await session.withLesson({}, async (page) => {
            // a part of the paper without texts, left above the origin
            const plain = [100, 100, 200, 200];
            const paperShown = (frame) => hasColour(frame, 'c0ffff', plain);
            const pressed = () => page.evaluate(() =>
                ['S16', 'S10', 'S14'].map((id) => document.getElementById(id).getAttribute('aria-pressed')));
            assert.deepEqual(await pressed(), ['true', 'false', 'true']);
            let frame = await browserFrame(page);
            assert.equal(paperShown(frame), true);
            assert.equal(colourAt(frame, 400, 336), '000000', 'the x axis');
            await page.click('#S16');
            frame = await browserFrame(page);
            assert.equal(paperShown(frame), false);
            assert.equal(hasColour(frame, 'c0c0c0', plain), false);
            await page.click('#S10');
            frame = await browserFrame(page);
            assert.ok(hasColour(frame, 'c0c0c0', plain), 'the grid');
            await page.click('#S14');
            frame = await browserFrame(page);
            assert.notEqual(colourAt(frame, 400, 336), '000000', 'the axes are off');
            assert.deepEqual(await pressed(), ['false', 'true', 'false']);

            // Hilfslinien: the arrow from a point to its image
            await clickPaper(page, 436, 286);
            await page.click('#s13 .spin-up');
            for (let i = 0; i < 4; ++i) {
                await page.focus('#TB1');
                await page.keyboard.press('PageUp');
            }
            assert.equal(await page.$eval('#CB2', (box) => box.checked), true);
            const withArrow = colourAt(await browserFrame(page), 448, 286);
            await page.click('label[for="CB2"]');
            assert.equal(await page.$eval('#CB2', (box) => box.checked), false);
            assert.notEqual(colourAt(await browserFrame(page), 448, 286), withArrow);

            // Tabelle anzeigen
            await page.click('label[for="CB7"]');
            assert.equal(await page.$eval('#P18', (panel) => panel.hidden), false);
            await settledFrame(page);
            assert.equal(await page.$eval('#PaintBox1', (canvas) => canvas.height), 554);
            await page.click('label[for="CB7"]');
            assert.equal(await page.$eval('#P18', (panel) => panel.hidden), true);
        });
    });

    test('typed coordinates in the table place a point; garbage never loses the others', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            const cell = (column, row) => `#SG1 td[data-column="${column}"][data-row="${row}"]`;
            await page.click(cell(1, 1));
            await page.keyboard.type('1');
            await page.keyboard.press('Tab');
            await page.keyboard.type('1,0');
            await page.keyboard.press('Tab');
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
            assert.equal(colourAt(await browserFrame(page), 436, 286), red);

            // huge, exponent and garbage texts for B
            await page.click(cell(1, 2));
            await page.keyboard.type('1e999');
            await page.keyboard.press('Tab');
            await page.keyboard.type('abc');
            await page.keyboard.press('ArrowDown');
            assert.deepEqual(await pointRow(page, 2), ['B', '1993,28', '0']);
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
            assert.equal(colourAt(await browserFrame(page), 436, 286), red);

            // a decimal point reads as a comma; Escape brings the old text back
            await page.click(cell(2, 1));
            await page.keyboard.press('Enter');
            await page.keyboard.press('End');
            await page.keyboard.type('.5');
            await page.keyboard.press('Escape');
            assert.equal(await cellText(page, 2, 1), '1');
            await page.keyboard.type('0.5');
            await page.keyboard.press('ArrowDown');
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '0,5']);
        });
    });

    test('with eight points the table grows the row of H\' and scrolls under its header', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            for (let k = 0; k < 8; ++k) {
                await clickPaper(page, 136 + 50 * k, 100 + 25 * k);
            }
            assert.equal(await page.$$eval('#SG1 tr', (rows) => rows.length), 7);
            assert.deepEqual([await cellText(page, 6, 6), await cellText(page, 3, 3)], ["H'", 'H']);
            // a ninth point is refused
            await clickPaper(page, 700, 500);
            assert.equal(await page.$$eval('#SG1 tr', (rows) => rows.length), 7);
            const scrolled = await page.$eval('.stringgrid-frame', (frame) => {
                frame.scrollTop = 100;
                const header = frame.querySelector('tr.fixed td').getBoundingClientRect();
                return [frame.scrollTop > 0, Math.round(header.top - frame.getBoundingClientRect().top)];
            });
            assert.deepEqual(scrolled, [true, 0], 'the header row stays on top');
            // deleting H takes the row away again
            await clickPaper(page, 136 + 50 * 7, 100 + 25 * 7, { button: 'right' });
            assert.equal(await page.$$eval('#SG1 tr', (rows) => rows.length), 6);
        });
    });

    test('"Tabelle kopieren" puts the table on the clipboard as tab-separated text', async () => {
        await allowClipboard(session.browser, session.site.url);
        await session.withLesson({}, async (page) => {
            await clickPaper(page, 436, 286);
            await page.click('label[for="CB7"]');
            await page.click('#D3');
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            const empty = '\t\t\t\t\t\t\t\t\n';
            assert.equal(copied, 'Punkt\tx\ty\tPunkt\tx\ty\tPunkt\tx\ty\n' + 'A\t1\t1\t\t\t\t\t\t\n' +
                empty + empty + '\t\t\tA\'\t1\t1\t\t\t\n' + empty);
        });
    });

    test('outside a secure context "Tabelle kopieren" still fills the clipboard', async () => {
        await allowClipboard(session.browser, session.site.url);
        await session.withLesson({}, async (page) => {
            await page.evaluate(() => navigator.clipboard.writeText('vorher'));
            await page.evaluate(() => Object.defineProperty(window, 'isSecureContext', { value: false }));
            await page.click('label[for="CB7"]');
            await page.click('#D3');
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            assert.ok(copied.startsWith('Punkt\tx\ty\t'), JSON.stringify(copied));
        });
    });

    // Firefox's headless clipboard keeps texts only: there a picture's write succeeds and
    // reads back as an empty clipboard, so the picture is checked in Chromium.
    test('Ctrl+C on the drawing puts the drawing on the clipboard as a picture',
        { skip: inFirefox && 'a headless Firefox clipboard holds no pictures' }, async () => {
            await allowClipboard(session.browser, session.site.url);
            await session.withLesson({}, async (page) => {
                await clickPaper(page, 436, 286);
                const shown = await browserFrame(page);
                await page.focus('#PaintBox1');
                await page.keyboard.down('Control');
                await page.keyboard.press('c');
                await page.keyboard.up('Control');
                const copied = await clipboardPicture(page);
                assert.ok(copied, 'no picture on the clipboard');
                assert.deepEqual([copied.width, copied.height], [shown.width, shown.height]);
                assert.ok(Buffer.from(copied.pixels, 'base64').equals(shown.pixels),
                    'the picture on the clipboard is the drawing as shown');
            });
        });

    test('"Simulation" moves the slider back and forth until "Stopp"', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('#D2');
            assert.equal(await textOf(page, 'D2'), 'Stopp');
            await page.waitForFunction(() => document.getElementById('L7').textContent !== '0',
                { timeout: 5000 });
            await page.click('#D2');
            assert.equal(await textOf(page, 'D2'), 'Simulation');
            const stopped = await textOf(page, 'L7');
            const steps = await page.evaluate(() => globalThis.verschiebung.lesson.stepsTaken());
            await displayRefreshes(page, 5);
            assert.equal(await textOf(page, 'L7'), stopped);
            assert.equal(await page.evaluate(() => globalThis.verschiebung.lesson.stepsTaken()),
                steps, 'no step after "Stopp"');

            // senkrechte Vers.: the vertical slider moves instead
            await page.click('label[for="CB1"]');
            await page.click('#D2');
            await page.waitForFunction(() => document.getElementById('L8').textContent !== '0',
                { timeout: 5000 });
            await page.click('#D2');
            assert.equal(await textOf(page, 'L7'), stopped);
        });
    });
});

describe('the window', () => {
    test('a larger window gives the drawing the room and resets the scene, as a maximize does', async () => {
        await session.withLesson({}, async (page) => {
            await clickPaper(page, 436, 286);
            await page.focus('#TB1');
            await page.keyboard.press('PageUp');
            assert.deepEqual(await pointRow(page, 1), ['A', '1', '1']);
            await page.setViewport({ width: 1400, height: 900 });
            await page.waitForFunction(() => document.getElementById('PaintBox1').width === 1225);
            await settledFrame(page);
            assert.deepEqual(await pointRow(page, 1), ['', '', ''], 'the points are dropped');
            assert.equal(await textOf(page, 'L7'), '0,1', 'the slider keeps its place');
            const frame = await browserFrame(page);
            assert.deepEqual([frame.width, frame.height], [1225, 871]);
        });
    });
});
