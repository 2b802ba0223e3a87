// The web front end in real headless Chromium: the page loads over http and its core answers
// through the binding, the lesson window stands where the desktop's does at the designed size
// and at other sizes, the drawing's bitmap has one pixel per device pixel, Tab walks the
// controls in the desktop's order, F1 opens the desktop's help text, and a WebAssembly module
// that cannot be loaded leaves a German message. No test may see a console error, an
// uncaught error, a failed request or a request to another host, unless it provokes one.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { boxOf, loadLesson, openPage, serveSite, startBrowser } from './support/lessonbrowser.mjs';
import { decodePng } from './support/png.mjs';

let site;
let chromium;

before(async () => {
    site = await serveSite();
    chromium = await startBrowser();
});

after(async () => {
    await chromium?.close();
    await site?.stop();
});

// Opens the lesson in a new page, runs `check` on it and requires a clean console.
async function withLesson(viewport, check, browser = chromium.browser) {
    const { page, problems } = await openPage(browser, site.url, viewport);
    try {
        const state = await loadLesson(page, site.url);
        assert.equal(state, 'ready', `the lesson did not start: ${problems.join('; ')}`);
        await check(page);
        assert.deepEqual(problems, [], 'console errors, page errors or failed requests');
    } finally {
        await page.close();
    }
}

function assertBox(actual, expected, name) {
    for (const key of Object.keys(expected)) {
        assert.ok(
            Math.abs(actual[key] - expected[key]) <= 0.5,
            `${name}.${key}: ${actual[key]}, expected ${expected[key]} (${JSON.stringify(actual)})`,
        );
    }
}

describe('the core through the binding', () => {
    test('number texts come from the core with the desktop rules', async () => {
        await withLesson({}, async (page) => {
            const formatted = await page.evaluate(() => {
                const { core } = globalThis.verschiebung;
                return [
                    core.formatNumber(1, 2, 1.5),
                    core.formatNumber(1, 2, -0.001),
                    core.formatNumber(1, 2, 0.125),
                    core.formatNumber(1, 2, -0.125),
                    core.formatNumber(1, 5, -25 / 50),
                    core.formatNumber(6, 2, 1.5),
                    core.formatNumber(1, 2, Number.NaN),
                    core.formatNumber(1, 2, 1e20),
                ];
            });
            assert.deepEqual(formatted, [
                '1,5',
                '0',
                '0,13',
                '-0,13',
                '-0,5',
                '  1,5',
                '0',
                '100000000000000000000',
            ]);

            const parsed = await page.evaluate(() => {
                const { core } = globalThis.verschiebung;
                const texts = ['1,5', '-0,02', '  2', '1,2,3', '5abc', 'abc', '--5', '0x10', '1e999',
                    '-1e999', '1e-999', '1,5€', ''];
                return texts.map((text) => core.parseNumber(text));
            });
            assert.deepEqual(parsed, [1.5, -0.02, 2, 1.2, 5, 0, 0, 0, Number.MAX_VALUE,
                -Number.MAX_VALUE, 0, 1.5, 0]);

            const integers = await page.evaluate(() => {
                const { core } = globalThis.verschiebung;
                return ['$FF', '-12', '2147483648', 'x'].map((text) => core.parseInteger(text));
            });
            assert.deepEqual(integers, [255, -12, 0, 0]);
        });
    });

    test('a width or a number of decimals out of range stays within the text buffer', async () => {
        await withLesson({}, async (page) => {
            const texts = await page.evaluate(() => {
                const { core } = globalThis.verschiebung;
                return [
                    core.formatNumber(100000, 100000, -Number.MAX_VALUE).length,
                    core.formatNumber(-5, -5, 2.5),
                ];
            });
            assert.deepEqual(texts, [310, '3']);
        });
    });

    test('the table is shaped by the core: a header row, yellow bold cells to type into', async () => {
        await withLesson({}, async (page) => {
            const cells = await page.$$eval('#SG1 td', (tds) =>
                tds.map((td) => ({
                    column: Number(td.dataset.column),
                    row: Number(td.dataset.row),
                    editable: td.classList.contains('editable'),
                    colour: getComputedStyle(td).backgroundColor,
                    weight: getComputedStyle(td).fontWeight,
                })),
            );
            assert.equal(cells.length, 9 * 6);
            // x and y of points A..E (columns 1 and 2) and F..H (columns 4 and 5).
            const typed = (c, r) => (r >= 1 && r <= 5 && (c === 1 || c === 2)) ||
                (r >= 1 && r <= 3 && (c === 4 || c === 5));
            for (const cell of cells) {
                const where = `cell ${cell.column},${cell.row}`;
                assert.equal(cell.editable, typed(cell.column, cell.row), where);
                if (cell.editable) {
                    assert.equal(cell.colour, 'rgb(255, 255, 176)', where);
                    assert.equal(cell.weight, '700', where);
                }
            }
        });
    });
});

describe('the lesson window', () => {
    test('at the designed size every part stands where the desktop has it', async () => {
        await withLesson({}, async (page) => {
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
                return [strip.textContent.trim().split(/\s+/)[0], style.fontSize, style.fontWeight,
                    style.fontStyle, style.color, style.backgroundColor];
            });
            assert.deepEqual(title, ['Verschiebung', '16px', '700', 'italic', 'rgb(0, 0, 128)',
                'rgb(240, 240, 240)']);
            const texts = await page.evaluate(() =>
                ['L2', 'L3', 'L6', 'D2', 'D3', 'L20'].map((id) => document.getElementById(id).textContent));
            assert.deepEqual(texts, ['Horizontal', 'Vertikal', 'Verzögerung    Schrittweite',
                'Simulation', 'Tabelle kopieren', 'In farbige Zellen können\nWerte eingegeben werden.']);
        });
    });

    test('the shown table takes 118 pixels under the drawing, its cells 70 x 16 between grid lines', async () => {
        await withLesson({}, async (page) => {
            await page.$eval('#P18', (panel) => {
                panel.hidden = false;
            });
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
        await withLesson({ width: 1400, height: 900 }, async (page) => {
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 1225, height: 871 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 1225, y: 27, width: 175, height: 871 }, 'P17');
            assertBox(await boxOf(page, '#TB1'), { x: 1237, y: 53 }, 'TB1');
            assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.documentElement.scrollWidth]),
                [0, 0, 1400]);
        });
    });

    test('a small browser window scrolls the lesson at its designed size', async () => {
        await withLesson({ width: 600, height: 500 }, async (page) => {
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 857, height: 672 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 857, y: 27, width: 175, height: 672 }, 'P17');
            const scrolled = await page.evaluate(() => {
                window.scrollTo(1000, 1000);
                return [window.scrollX, window.scrollY];
            });
            assert.deepEqual(scrolled, [1032 - 600, 701 - 500]);
        });
    });

    test('on a phone a swipe pans the unbroken lesson, but not on the drawing', async () => {
        const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
        await withLesson(phone, async (page) => {
            // Too narrow for the lesson, but tall enough to give the drawing more height.
            assertBox(await boxOf(page, '#PaintBox1'), { x: 0, y: 27, width: 857, height: 815 },
                'PaintBox1');
            assertBox(await boxOf(page, '#P17'), { x: 857, width: 175 }, 'P17');
            const panned = () => page.evaluate(() => [visualViewport.pageLeft, visualViewport.pageTop,
                visualViewport.scale]);
            const swipe = async (from, to) => {
                await page.touchscreen.touchStart(from.x, from.y);
                for (let step = 1; step <= 10; ++step) {
                    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * step) / 10,
                        from.y + ((to.y - from.y) * step) / 10);
                }
                await page.touchscreen.touchEnd();
                await page.evaluate(() => new Promise((done) => setTimeout(done, 300)));
            };
            await swipe({ x: 300, y: 300 }, { x: 50, y: 100 });
            assert.deepEqual(await panned(), [0, 0, 1], 'a swipe on the drawing moved the page');
            await swipe({ x: 350, y: 12 }, { x: 50, y: 12 });
            const [left, , scale] = await panned();
            assert.ok(left > 0 && scale === 1, `a swipe on the title strip did not pan: ${[left, scale]}`);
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
            const screen = await startBrowser([`--force-device-scale-factor=${ratio}`]);
            try {
                await withLesson({ deviceScaleFactor: ratio }, async (page) => {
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
        await withLesson({ deviceScaleFactor: 1.5 }, async (page) => {
            const canvas = await canvasOf(page);
            assert.deepEqual([canvas.width, canvas.height], [1286, 1008]);
            await checkerboardIsSharp(page, 1.5);
        });
    });

    test('follows a change of the panel size', async () => {
        await withLesson({ deviceScaleFactor: 2 }, async (page) => {
            await page.$eval('#P18', (panel) => {
                panel.hidden = false;
            });
            await page.waitForFunction(() => document.getElementById('PaintBox1').height === 554 * 2,
                { timeout: 5000 });
            assert.equal(await page.$eval('#PaintBox1', (canvas) => canvas.width), 857 * 2);
        });
    });
});

describe('the keyboard', () => {
    const column = ['TB1', 's13', 'TB2', 's15', 'Rx1', 'rx2', 'D2', 'CB1', 'CB2', 'CB7'];
    const strip = ['S16', 'S10', 'S14', 'HelpButton'];

    async function walk(page, steps, key) {
        const visited = [await page.evaluate(() => document.activeElement.id)];
        for (let i = 1; i < steps; ++i) {
            await page.keyboard.press(key);
            visited.push(await page.evaluate(() => document.activeElement.id));
        }
        return visited;
    }

    test('the horizontal slider has the focus when the lesson opens', async () => {
        await withLesson({}, async (page) => {
            assert.equal(await page.evaluate(() => document.activeElement.id), 'TB1');
        });
    });

    test('Tab visits the column, the drawing and the title strip in the desktop order', async () => {
        await withLesson({}, async (page) => {
            const forward = [...column, 'PaintBox1', ...strip];
            assert.deepEqual(await walk(page, forward.length, 'Tab'), forward);
            await page.keyboard.down('Shift');
            const backward = [...forward].reverse();
            assert.deepEqual(await walk(page, backward.length, 'Tab'), backward);
            await page.keyboard.up('Shift');
        });
    });

    test('the shown table follows the drawing in the Tab order', async () => {
        await withLesson({}, async (page) => {
            await page.$eval('#P18', (panel) => {
                panel.hidden = false;
            });
            await page.focus('#PaintBox1');
            const order = ['PaintBox1', 'SG1', 'D3', 'S16'];
            assert.deepEqual(await walk(page, order.length, 'Tab'), order);
        });
    });
});

describe('the help', () => {
    test('F1 and the help button open the desktop help text, Escape closes it', async () => {
        await withLesson({}, async (page) => {
            await page.keyboard.press('F1');
            const shown = await page.$eval('#HelpWindow', (dialog) => ({
                open: dialog.open,
                title: dialog.querySelector('h1').textContent,
                text: dialog.querySelector('#HelpText').textContent,
            }));
            assert.equal(shown.open, true);
            assert.equal(shown.title, 'Hilfe: Verschiebung');
            for (const words of [
                'Hier zeichnest du eine Figur und verschiebst sie.',
                'Das Programm zeichnet sofort ihr Bild dazu: die Figur schwarz mit roten Punkten A, B, C, …',
                'Tabelle anzeigen öffnet unter der Zeichnung eine Tabelle',
                'Strg+Tab verlässt die Tabelle.',
                'F1 öffnet diese Hilfe, Escape schließt sie.',
            ]) {
                assert.ok(shown.text.includes(words), `the help lacks "${words}"`);
            }
            await page.keyboard.press('Escape');
            assert.equal(await page.$eval('#HelpWindow', (dialog) => dialog.open), false);

            await page.click('#HelpButton');
            assert.equal(await page.$eval('#HelpWindow', (dialog) => dialog.open), true);
            await page.click('#HelpClose');
            assert.equal(await page.$eval('#HelpWindow', (dialog) => dialog.open), false);
        });
    });
});

describe('a module that cannot be loaded', () => {
    const failures = [
        { name: 'missing on the server', respond: { status: 404, body: 'Not Found' }, says: '404' },
        { name: 'blocked', abort: 'blockedbyclient', says: 'keine Verbindung' },
        {
            name: 'damaged',
            respond: { status: 200, contentType: 'application/wasm', body: 'kein WebAssembly' },
            says: 'beschädigt',
        },
    ];
    for (const failure of failures) {
        test(`leaves a German message on the page when the .wasm is ${failure.name}`, async () => {
            const { page, problems } = await openPage(chromium.browser, site.url);
            try {
                await page.setRequestInterception(true);
                page.on('request', (request) => {
                    if (!request.url().endsWith('/verschiebung.wasm')) {
                        request.continue();
                    } else if (failure.abort) {
                        request.abort(failure.abort);
                    } else {
                        request.respond(failure.respond);
                    }
                });
                assert.equal(await loadLesson(page, site.url), 'failed');
                const status = await page.$eval('#status', (element) => ({
                    text: element.textContent,
                    visible: !element.hidden && element.getBoundingClientRect().height > 0,
                }));
                assert.equal(status.visible, true);
                assert.ok(status.text.startsWith('Die Lektion konnte nicht geladen werden.'), status.text);
                assert.ok(status.text.includes('verschiebung.wasm'), status.text);
                assert.ok(status.text.includes(failure.says), status.text);
                // The browser itself reports the refused file; nothing else may go wrong.
                const others = problems.filter((problem) => !problem.includes('verschiebung.wasm'));
                assert.deepEqual(others, []);
            } finally {
                await page.close();
            }
        });
    }
});
