// The lesson window in the browser: every part where the desktop has it at the designed size,
// the drawing taking the room of a larger window, a narrower window, tablet or phone keeping to
// its width with the control column beside or below the drawing and, on a touch screen, every
// control large enough for a finger and working by tap; and the drawing's bitmap with one pixel
// per device pixel at any ratio.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { assertBox, boxOf, inFirefox, lessonSession, startBrowser } from './support/lessonbrowser.mjs';
import { decodePng } from './support/png.mjs';

const session = lessonSession();

// Resolves once the visual viewport has held still over two display refreshes in a row: a
// swipe's pan, if any, has come to its end.
function settledViewport(page) {
    return page.evaluate(() => new Promise((done) => {
        const where = () => `${visualViewport.pageLeft},${visualViewport.pageTop},${visualViewport.scale}`;
        let last = where();
        let still = 0;
        const look = () => {
            const now = where();
            still = now === last ? still + 1 : 0;
            last = now;
            if (still >= 2) {
                done();
            } else {
                requestAnimationFrame(look);
            }
        };
        requestAnimationFrame(look);
    }));
}

describe('the lesson window', () => {
    test('at the designed size every part stands where the desktop has it', async () => {
        await session.withLesson({}, async (page) => {
            const expected = {
                '#P14': { x: 0, y: 0, width: 1032, height: 27 },
                '#PaintBox1': { x: 0, y: 27, width: 857, height: 672 },
                '#P17': { x: 857, y: 27, width: 175, height: 672 },
                '#S16': { x: 952, y: 2, width: 24, height: 24 },
                '#S10': { x: 976, y: 2, width: 25, height: 24 },
                '#S14': { x: 1001, y: 2, width: 24, height: 24 },
                '#L2': { x: 873, y: 37 },
                '#L7': { x: 969, y: 37 },
                '#TB1': { x: 869, y: 53, width: 128 },
                '#s13': { x: 997, y: 53, width: 20, height: 20 },
                '#L3': { x: 873, y: 85 },
                '#TB2': { x: 869, y: 101, width: 128 },
                '#s15': { x: 997, y: 101, width: 20, height: 20 },
                '#Rx1': { x: 881, y: 139, width: 40, height: 19 },
                '#rx2': { x: 961, y: 139, width: 40, height: 19 },
                '#L6': { x: 865, y: 163, width: 155, height: 13 },
                '#D2': { x: 891, y: 181, width: 105, height: 25 },
                'label[for="CB1"]': { x: 873, y: 212, width: 153, height: 17 },
                'label[for="CB2"]': { x: 873, y: 231, width: 153, height: 17 },
                'label[for="CB7"]': { x: 873, y: 256, width: 153, height: 17 },
                '#P16': { x: 857, y: 276, width: 175, height: 24 },
            };
            for (const [selector, box] of Object.entries(expected)) {
                assertBox(await boxOf(page, selector), box, selector);
            }
            assert.equal(await page.$eval('#P18', (panel) => panel.hidden), true);
            const title = await page.$eval('#P14', (strip) => {
                const style = getComputedStyle(strip);
                // The title is the strip's caption; the practice button's caption stands beside it.
                const caption = strip.querySelector(':scope > .caption');
                return [caption.textContent.trim().split(/\s+/)[0], style.fontSize, style.fontWeight,
                    style.fontStyle, style.color, style.backgroundColor];
            });
            assert.deepEqual(title, ['Verschiebung', '16px', '700', 'italic', 'rgb(0, 0, 128)',
                'rgb(240, 240, 240)']);
            // The page holds none of these texts: the lesson's model of the controls (its design
            // and the script) sets them, as on the desktop, L20's blank before the line break
            // included.
            const texts = await page.evaluate(() =>
                ['L2', 'L3', 'L6', 'D2', 'D3', 'L20'].map((id) => document.getElementById(id).textContent));
            assert.deepEqual(texts, ['Horizontal', 'Vertikal', 'Verzögerung    Schrittweite',
                'Simulation', 'Tabelle kopieren', 'In farbige Zellen können \nWerte eingegeben werden.']);
        });
    });

    test('the shown table takes 118 pixels under the drawing, its cells 70 x 16 between grid lines', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 857, height: 554 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P18'), { x: 0, y: 581, width: 857, height: 118 }, 'P18');
            assertBox(await boxOf(page, '#SG1'), { x: 12, y: 587 }, 'SG1');
            assertBox(await boxOf(page, '#L20'), { x: 678, y: 589 }, 'L20');
            assertBox(await boxOf(page, '#D3'), { x: 678, y: 629, width: 121, height: 25 }, 'D3');
            // Each cell is followed by a one-pixel grid line on its right and below.
            const first = await boxOf(page, '#SG1 td[data-column="0"][data-row="1"]');
            const right = await boxOf(page, '#SG1 td[data-column="1"][data-row="1"]');
            const below = await boxOf(page, '#SG1 td[data-column="0"][data-row="2"]');
            assert.deepEqual([right.x - first.x, below.y - first.y], [71, 17]);
            const inside = await page.$$eval('#SG1 td', (cells) =>
                [...new Set(cells.map((cell) => `${cell.clientWidth} x ${cell.clientHeight}`))]);
            assert.deepEqual(inside, ['70 x 16']);
            assertBox(await boxOf(page, '#SG1'), { width: 9 * 71, height: 6 * 17 }, 'SG1');
        });
    });

    test('a larger window gives the drawing the room, the column keeps its width', async () => {
        await session.withLesson({ width: 1400, height: 900 }, async (page) => {
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 1225, height: 871 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 1225, y: 27, width: 175, height: 871 }, 'P17');
            assertBox(await boxOf(page, '#TB1'), { x: 1237, y: 53 }, 'TB1');
            assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.documentElement.scrollWidth]),
                [0, 0, 1400]);
        });
    });

    test('a window narrower than designed keeps to its width: the column below the drawing', async () => {
        await session.withLesson({ width: 600, height: 500 }, async (page) => {
            // Too narrow for the column beside a drawing wider than high: the drawing takes the
            // width at its least height, the column and its description stand below it, and
            // the page scrolls down to them, never sideways.
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 600, height: 240 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 0, y: 267, width: 600, height: 377 }, 'P17');
            assertBox(await boxOf(page, '#TB1'), { x: 12, y: 267 + 8 + 16 + 2, width: 128 }, 'TB1');
            assertBox(await boxOf(page, '#S14'), { x: 600 - 31, y: 2 }, 'S14');
            const scrolled = await page.evaluate(() => {
                window.scrollTo(1000, 1000);
                return [window.scrollX, window.scrollY, document.documentElement.scrollWidth];
            });
            assert.deepEqual(scrolled, [0, 29 + 240 + 377 - 500, 600]);
        });
    });

    test('on a phone a swipe on the drawing moves nothing, elsewhere it scrolls, never sideways', async () => {
        const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
        await session.withLesson(phone, async (page) => {
            // A phone too low for the drawing and the column below it: the page is taller.
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 360, height: 240 },
                'PaintBox1');
            const panned = () => page.evaluate(() => [visualViewport.pageLeft, visualViewport.pageTop,
                visualViewport.scale]);
            const swipe = async (from, to) => {
                await page.touchscreen.touchStart(from.x, from.y);
                for (let step = 1; step <= 10; ++step) {
                    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * step) / 10,
                        from.y + ((to.y - from.y) * step) / 10);
                }
                await page.touchscreen.touchEnd();
                await settledViewport(page);
            };
            await swipe({ x: 300, y: 240 }, { x: 50, y: 60 });
            assert.deepEqual(await panned(), [0, 0, 1], 'a swipe on the drawing moved the page');
            // Firefox takes the touches WebDriver BiDi sends as the page's touch events only (the
            // paper's own test shows they arrive); its panning never sees them, so whether a
            // swipe off the drawing scrolls is shown in Chromium.
            if (!inFirefox) {
                await swipe({ x: 350, y: 12 }, { x: 50, y: 12 });
                assert.deepEqual(await panned(), [0, 0, 1], 'a swipe on the title strip moved the page');
                // up on the group of the animation, right of its controls
                await swipe({ x: 300, y: 560 }, { x: 300, y: 380 });
                const [left, top, scale] = await panned();
                assert.deepEqual([left, scale], [0, 1], 'the page moved sideways');
                assert.ok(top > 0, 'a swipe on the column did not scroll the page');
            }
        });
    });
});

describe('tablets and phones with touch', () => {
    // Firefox emulates neither a touch screen's coarse pointer nor its taps (the touches that
    // WebDriver BiDi sends reach the page as touch events only): the window arranged for
    // fingers, and tapping it, are shown in Chromium.
    const skip = inFirefox && 'Firefox emulates no coarse pointer and no taps';

    // Brings `selector` onto the screen (the page scrolled, or the table's panel sideways),
    // requires that it is the element under the point at (x, y) of its box, and taps there.
    async function tap(page, selector, at = { x: 0.5, y: 0.5 }) {
        const point = await page.$eval(selector, (element, where) => {
            element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const box = element.getBoundingClientRect();
            const x = box.left + box.width * where.x;
            const y = box.top + box.height * where.y;
            const hit = document.elementFromPoint(x, y);
            return { x, y, reached: hit !== null && element.contains(hit) };
        }, at);
        assert.ok(point.reached, `${selector} cannot be reached`);
        await page.touchscreen.tap(point.x, point.y);
    }

    // The lesson on a screen of width x height: a finger's pointer, no sideways scrolling, the
    // drawing whole on the screen, the small arrows as large as a finger.
    async function fitsTheScreen(page, width, height) {
        const seen = await page.evaluate(() => {
            const drawing = document.getElementById('PaintBox1').getBoundingClientRect();
            const arrows = [...document.querySelectorAll('#s13 button, #Rx1 button')]
                .map((arrow) => arrow.getBoundingClientRect())
                .map((box) => [box.width, box.height]);
            return {
                coarse: matchMedia('(pointer: coarse)').matches,
                scrolled: [window.scrollX, window.scrollY],
                scrollWidth: document.documentElement.scrollWidth,
                drawing: [drawing.left, drawing.top, drawing.right, drawing.bottom],
                arrows,
            };
        });
        assert.equal(seen.coarse, true, 'no coarse pointer');
        assert.deepEqual(seen.scrolled, [0, 0]);
        assert.equal(seen.scrollWidth, width, 'the page is wider than the screen');
        const [left, top, right, bottom] = seen.drawing;
        assert.ok(left >= 0 && top >= 0 && right <= width && bottom <= height,
            `the drawing ${seen.drawing} is not whole on the screen`);
        assert.deepEqual(seen.arrows, [[40, 40], [40, 40], [40, 40], [40, 40]]);
    }

    // Taps every control the lesson shows and sees it work.
    async function tapEveryControl(page) {
        const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
        const units = async (id) => Number((await text(id)).replace(',', '.'));
        const property = (selector, read) => page.$eval(selector, read);
        for (const [id, after] of [['S16', 'false'], ['S10', 'true'], ['S14', 'false']]) {
            await tap(page, `#${id}`);
            assert.equal(await property(`#${id}`, (button) => button.getAttribute('aria-pressed')),
                after, id);
        }
        for (const [bar, spin, value] of [['TB1', 's13', 'L7'], ['TB2', 's15', 'L8']]) {
            await tap(page, `#${bar}`, { x: 0.75, y: 0.5 });
            const tapped = await units(value);
            assert.ok(tapped > 3 && tapped < 5, `${bar} tapped at three quarters reads ${tapped}`);
            await tap(page, `#${spin} .spin-up`);
            assert.ok(Math.abs((await units(value)) - (tapped + 0.02)) < 1e-9, `${spin} up`);
            await tap(page, `#${spin} .spin-down`);
            await tap(page, `#${spin} .spin-down`);
            assert.ok(Math.abs((await units(value)) - (tapped - 0.02)) < 1e-9, `${spin} down`);
        }
        for (const [selector, id, after] of [['#Rx1 .spin-up', 'Rx1', '2'],
            ['#Rx1 .spin-down', 'Rx1', '1'], ['#rx2 .spin-up', 'rx2', '2']]) {
            await tap(page, selector);
            assert.equal(await text(id), after, selector);
        }
        for (const [id, after] of [['CB1', true], ['CB2', false]]) {
            await tap(page, `label[for="${id}"]`);
            assert.equal(await property(`#${id}`, (box) => box.checked), after, id);
        }
        await tap(page, '#D2');
        assert.equal(await text('D2'), 'Stopp');
        await tap(page, '#D2');
        assert.equal(await text('D2'), 'Simulation');
        await tap(page, '#PaintBox1', { x: 0.5, y: 0.3 });
        assert.match(await page.evaluate(() => globalThis.verschiebung.lesson.figureDescription()),
            /^1 Punkt: A /);
        // the table, its panel scrolled sideways to its cells, note and button where it is narrow
        await tap(page, 'label[for="CB7"]');
        assert.equal(await property('#P18', (panel) => panel.hidden), false);
        await tap(page, '#SG1 td[data-column="8"][data-row="2"]');
        assert.deepEqual(await property('#SG1 td.current', (cell) => [cell.dataset.column, cell.dataset.row]),
            ['8', '2']);
        await tap(page, '#L20');
        await tap(page, '#D3');
        await tap(page, '#HelpButton');
        assert.equal(await property('#HelpWindow', (dialog) => dialog.open), true);
        await tap(page, '#HelpClose');
        assert.equal(await property('#HelpWindow', (dialog) => dialog.open), false);
        assert.deepEqual(await page.evaluate(() => [window.scrollX, document.documentElement.scrollWidth]),
            [0, await page.evaluate(() => window.innerWidth)], 'the page moved sideways');
    }

    const touchScreen = (width, height) =>
        ({ width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true });

    test('a tablet held upright: the column below the drawing; turned, the drawing resets', { skip }, async () => {
        await session.withLesson(touchScreen(768, 1024), async (page) => {
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 768, height: 538 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 0, y: 565, width: 768, height: 457 }, 'P17');
            await fitsTheScreen(page, 768, 1024);
            await tapEveryControl(page);
            // Turned sideways the drawing panel has a new size: as a maximize does on the
            // desktop, it resets the lesson, the points gone, the sliders where they were.
            const slider = await page.$eval('#L7', (label) => label.textContent);
            await page.setViewport(touchScreen(1024, 768));
            await page.waitForFunction(() => globalThis.verschiebung.window.panel[2] === 784);
            assertBox(await boxOf(page, '#P12'), { x: 0, y: 27, width: 784, height: 739 }, 'P12');
            assert.match(await page.evaluate(() => globalThis.verschiebung.lesson.figureDescription()),
                /^Keine Punkte\./);
            assert.equal(await page.$eval('#L7', (label) => label.textContent), slider);
        });
    });

    test('a phone held upright: the column below the drawing, all of it on the screen', { skip }, async () => {
        await session.withLesson(touchScreen(390, 844), async (page) => {
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 390, height: 358 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 0, y: 385, width: 390, height: 457 }, 'P17');
            assert.equal(await page.evaluate(() => document.documentElement.scrollHeight), 844);
            await fitsTheScreen(page, 390, 844);
            await tapEveryControl(page);
        });
    });

    // What shows of the title overlaps no button of the strip, and the practice button's
    // caption fits it.
    async function titleStandsFree(page, { whole }) {
        const strip = await page.evaluate(() => {
            const across = (box) => [box.left, box.right];
            const caption = document.querySelector('#P14 > .caption');
            const range = document.createRange();
            range.selectNodeContents(caption);
            const text = range.getBoundingClientRect();
            const room = caption.getBoundingClientRect();
            const practice = document.getElementById('D4');
            return {
                shown: [Math.max(text.left, room.left), Math.min(text.right, room.right)],
                whole: text.left >= room.left - 0.5 && text.right <= room.right + 0.5,
                buttons: ['HelpButton', 'D4', 'WorksheetButton', 'S16'].map(
                    (id) => [id, ...across(document.getElementById(id).getBoundingClientRect())]),
                practiceFits: practice.scrollWidth <= practice.clientWidth,
            };
        });
        for (const [id, left, right] of strip.buttons) {
            assert.ok(strip.shown[1] <= left || strip.shown[0] >= right,
                `the title (${strip.shown}) overlaps ${id} (${left} to ${right})`);
        }
        assert.equal(strip.whole, whole, 'what shows of the title');
        assert.ok(strip.practiceFits, 'the practice button\'s caption is cut');
    }

    for (const [width, height, whole] of [[390, 844, true], [320, 568, false], [768, 1024, true]]) {
        test(`the title keeps its room on a touch screen ${width} wide, in the lesson and in practice`, { skip }, async () => {
            await session.withLesson(touchScreen(width, height), async (page) => {
                await titleStandsFree(page, { whole });
                await page.tap('#D4');
                await page.waitForFunction(() => document.getElementById('D4').textContent === 'Zur Lektion');
                await titleStandsFree(page, { whole });
                await page.tap('#D4');
                await page.waitForFunction(() => document.getElementById('D4').textContent === 'Üben');
            });
        });
    }

    // Practice's column in the control column's place: the drawing panel keeps its size (a
    // new size would reset the lesson), the feedback has its caption and five lines' room and
    // says what is missing after a check with nothing placed, and nothing scrolls sideways.
    for (const [width, height] of [[390, 844], [844, 390], [768, 1024]]) {
        test(`practice on a touch screen ${width} x ${height} keeps the drawing and shows the feedback`, { skip }, async () => {
            await session.withLesson(touchScreen(width, height), async (page) => {
                const drawing = await boxOf(page, '#P12');
                await page.tap('#D4');
                await page.waitForFunction(() => document.getElementById('D4').textContent === 'Zur Lektion');
                assertBox(await boxOf(page, '#P12'), drawing, 'P12 in practice');
                await page.tap('#D5');
                await page.waitForFunction(() => document.getElementById('M4').textContent !== '');
                const feedback = await page.$eval('#M4', (memo) => {
                    const box = memo.getBoundingClientRect();
                    return { height: box.height, inert: memo.closest('[inert]') !== null,
                        scrollWidth: document.documentElement.scrollWidth };
                });
                assert.ok(feedback.height >= 96 - 24, `the feedback is ${feedback.height} high`);
                assert.equal(feedback.inert, false, 'the feedback is cut off');
                assert.equal(feedback.scrollWidth, width, 'the page is wider than the screen');
                await page.tap('#D4');
                await page.waitForFunction(() => document.getElementById('D4').textContent === 'Üben');
                assertBox(await boxOf(page, '#P12'), drawing, 'P12 back in the lesson');
            });
        });
    }

    test('a tablet held sideways: the column beside a narrower drawing, no scrolling', { skip }, async () => {
        await session.withLesson(touchScreen(1024, 768), async (page) => {
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 784, height: 739 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 784, y: 27, width: 240, height: 739 }, 'P17');
            assert.equal(await page.evaluate(() => document.documentElement.scrollHeight), 768);
            await fitsTheScreen(page, 1024, 768);
            await tapEveryControl(page);
        });
    });
});

describe('the drawing canvas', () => {
    // Fills the canvas with a checkerboard of single bitmap pixels, takes a screenshot at the
    // screen's resolution and reads a patch in the middle of the drawing: where one bitmap
    // pixel lands on exactly one device pixel, the patch alternates black and white from each
    // pixel to the next; scaling or smoothing would leave greys or repeated pixels.
    async function checkerboardIsSharp(page, ratio) {
        await page.$eval('#PaintBox1', (canvas) => {
            const context = canvas.getContext('2d');
            const image = context.createImageData(canvas.width, canvas.height);
            for (let y = 0; y < canvas.height; ++y) {
                for (let x = 0; x < canvas.width; ++x) {
                    const value = (x + y) % 2 === 0 ? 0 : 255;
                    image.data.set([value, value, value, 255], (y * canvas.width + x) * 4);
                }
            }
            context.putImageData(image, 0, 0);
        });
        const shot = decodePng(await page.screenshot({ type: 'png' }));
        assert.equal(shot.width, Math.round(1032 * ratio));
        const left = Math.round(300 * ratio);
        const top = Math.round(300 * ratio);
        for (let y = top; y < top + 40; ++y) {
            for (let x = left; x < left + 40; ++x) {
                const [r, g, b] = shot.pixel(x, y);
                assert.ok((r === 0 || r === 255) && r === g && g === b,
                    `device pixel ${x},${y} is ${[r, g, b]}, not black or white`);
                assert.notEqual(shot.pixel(x + 1, y)[0], r, `device pixels ${x},${y} and right`);
                assert.notEqual(shot.pixel(x, y + 1)[0], r, `device pixels ${x},${y} and below`);
            }
        }
    }

    async function canvasOf(page) {
        return page.$eval('#PaintBox1', (element) => {
            const box = element.getBoundingClientRect();
            return {
                width: element.width,
                height: element.height,
                cssWidth: box.width,
                cssHeight: box.height,
                smoothing: element.getContext('2d').imageSmoothingEnabled,
                rendering: getComputedStyle(element).imageRendering,
            };
        });
    }

    for (const ratio of [1, 1.25, 1.5, 2]) {
        test(`has one bitmap pixel per device pixel on a screen of pixel ratio ${ratio}`, async () => {
            const screen = await startBrowser({ pixelRatio: ratio });
            try {
                await session.withLesson({ deviceScaleFactor: ratio }, async (page) => {
                    const canvas = await canvasOf(page);
                    assert.equal(canvas.cssWidth, 857);
                    assert.ok(Math.abs(canvas.cssHeight - 672) < 1, `height ${canvas.cssHeight}`);
                    assert.ok(Math.abs(canvas.width - 857 * ratio) <= 1, `width ${canvas.width}`);
                    assert.ok(Math.abs(canvas.height - canvas.cssHeight * ratio) <= 1,
                        `height ${canvas.height}`);
                    assert.equal(canvas.smoothing, false);
                    assert.equal(canvas.rendering, 'pixelated');
                    await checkerboardIsSharp(page, ratio);
                }, screen.browser);
            } finally {
                await screen.close();
            }
        });
    }

    test('takes an emulated pixel ratio as well (a developer\'s device mode)', async () => {
        await session.withLesson({ deviceScaleFactor: 1.5 }, async (page) => {
            const canvas = await canvasOf(page);
            assert.deepEqual([canvas.width, canvas.height], [1286, 1008]);
            await checkerboardIsSharp(page, 1.5);
        });
    });

    test('follows a change of the panel size', async () => {
        await session.withLesson({ deviceScaleFactor: 2 }, async (page) => {
            await page.click('label[for="CB7"]');
            await page.waitForFunction(() => document.getElementById('PaintBox1').height === 554 * 2,
                { timeout: 5000 });
            assert.equal(await page.$eval('#PaintBox1', (canvas) => canvas.width), 857 * 2);
        });
    });
});
