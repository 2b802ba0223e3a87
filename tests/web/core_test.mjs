// The core in the browser: the page loads over http and the core's functions answer through
// the binding with the desktop's rules, the table takes its shape from the core, and a
// WebAssembly module that cannot be loaded leaves a German message instead of a blank page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { textOf } from './support/catalogue.mjs';
import { lessonSession, loadLesson, openPage } from './support/lessonbrowser.mjs';

const session = lessonSession();

describe('the core through the binding', () => {
    test('number texts come from the core with the desktop rules', async () => {
        await session.withLesson({}, async (page) => {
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

    test('all controls\' states in one call are each control\'s own state, as the page holds them', async () => {
        await session.withLesson({}, async (page) => {
            // A change of several controls first: the table panel shown, the slider moved.
            await page.click('#S16');
            await page.evaluate(() => globalThis.verschiebung.lesson.trackBarScrolled('TB1', 7));
            const states = await page.evaluate(() => {
                const { lesson, window: lessonWindow } = globalThis.verschiebung;
                lessonWindow.sync();
                const count = lesson.controlCount();
                const each = Array.from({ length: count },
                    (_, index) => JSON.parse(lesson.controlStateJson(index)));
                return { all: JSON.parse(lesson.controlStatesJson()), each,
                    page: lessonWindow.tree.states, count };
            });
            assert.ok(states.count > 1);
            assert.equal(states.all.length, states.count);
            assert.deepEqual(states.all, states.each);
            // The page asks the model whether a control shows (its parents' states count too),
            // so only the control's own fields need to be current in what it holds.
            const own = (list) => list.map(({ showing, ...fields }) => fields);
            assert.deepEqual(own(states.page), own(states.each));
            const slider = states.all[await page.evaluate(
                () => globalThis.verschiebung.lesson.controlIndex('TB1'))];
            assert.equal(slider.position, 7);
        });
    });

    test('a width or a number of decimals out of range stays within the text buffer', async () => {
        await session.withLesson({}, async (page) => {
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
        await session.withLesson({}, async (page) => {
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

describe('the lesson through the binding', () => {
    test('garbage through the binding changes nothing it must not and crashes nothing', async () => {
        await session.withLesson({}, async (page) => {
            const answers = await page.evaluate(() => {
                const { core, lesson, window: lessonWindow } = globalThis.verschiebung;
                const huge = 1e12;
                lesson.trackBarScrolled('kein Regler', huge);
                lesson.trackBarScrolled('TB1', huge);
                lesson.spinButtonClicked('', core.SpinHalf.Top);
                lesson.buttonClicked('\u0000\uffff');
                lesson.checkBoxClicked('P5', true);
                lesson.spinEditChanged('Rx1', -huge);
                lesson.editChanged('E1', 'x'.repeat(100000));
                lesson.itemChosen('Co2', huge);
                lesson.cellEdited(-1, 99, 'x');
                lesson.cellEdited(1, 1, '1e999');
                lesson.PB1MD(core.MouseButton.Other, -huge, huge);
                lesson.PB1MM(Number.NaN, Number.POSITIVE_INFINITY);
                lesson.PB1MU(core.MouseButton.Middle, 0, 0);
                lesson.timerFired(Number.NaN);
                lesson.timerFired(-huge * huge);
                lesson.resizePanel(-5, huge);
                const frame = lessonWindow.drawing.frame;
                frame.resize(-5, 1e9, Number.NaN);
                frame.draw(lesson);
                const held = [frame.width(), frame.height()];
                lessonWindow.drawing.surface.resize(0, 0, 0, 0);
                lessonWindow.layOut();
                lessonWindow.render();
                return {
                    held,
                    outside: lesson.controlStateJson(-1),
                    beyond: lesson.controlStateJson(lesson.controlCount()),
                    unknown: lesson.controlIndex('kein Name'),
                    cell: lesson.tableCell(99, -1),
                    position: JSON.parse(lesson.controlStateJson(lesson.controlIndex('TB1'))).position,
                };
            });
            assert.deepEqual(answers, {
                held: [0, 8192],
                outside: 'null',
                beyond: 'null',
                unknown: -1,
                cell: '',
                position: 400,
            });
            // The page and the lesson still work: the panel is the page's again, a click adds
            // a point.
            await page.setViewport({ width: 1040, height: 710 });
            await page.waitForFunction(() => globalThis.verschiebung.window.panel[2] === 865);
            await page.mouse.click(436, 27 + 286);
            await page.waitForFunction(() => document.querySelector(
                '#SG1 td[data-column="0"][data-row="1"]').textContent === 'A');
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
            // A browser context of its own, where no earlier page installed the service worker
            // that would answer from its cache: the server's answer is the one changed here.
            const context = await session.browser.createBrowserContext();
            const { page, problems } = await openPage(context, session.site.url);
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
                assert.equal(await loadLesson(page, session.site.url), 'failed');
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
                await context.close();
            }
        });
    }

    test('says the browser is too old where its WebAssembly has no exceptions', async () => {
        const { page, problems } = await openPage(session.browser, session.site.url);
        try {
            // A browser from before WebAssembly's exceptions refuses any module that uses them;
            // the page asks only of such a module.
            await page.evaluateOnNewDocument(() => {
                WebAssembly.validate = () => false;
            });
            assert.equal(await loadLesson(page, session.site.url), 'failed');
            const text = await page.$eval('#status', (element) => element.textContent);
            assert.equal(text, `${textOf('de', 'page.loadFailed')}\n${textOf('de', 'page.oldBrowser')}`);
            assert.deepEqual(problems, []);
        } finally {
            await page.close();
        }
    });
});

describe('the watch on every page', () => {
    // Every test requires a page without problems; that requirement is only as good as the
    // recording of them, which each browser's protocol delivers in its own way.
    test('records a console error, an uncaught error, a failed request and another host', async () => {
        const { page, problems } = await openPage(session.browser, session.site.url);
        try {
            assert.equal(await loadLesson(page, session.site.url), 'ready');
            assert.deepEqual(problems, []);
            await page.evaluate(() => {
                console.error('Fehler zur Probe');
                setTimeout(() => {
                    throw new Error('Ausnahme zur Probe');
                });
                // The site's port on another loopback address, where nothing listens: refused at
                // once, and never the network.
                fetch(`http://127.0.0.2:${location.port}/fremd`).catch(() => {});
            });
            const expected = [
                /^console error: Fehler zur Probe/,
                /^page error: .*Ausnahme zur Probe/,
                /^request failed: http:\/\/127\.0\.0\.2:\d+\/fremd/,
                /^request to another host: http:\/\/127\.0\.0\.2:\d+\/fremd/,
            ];
            const missing = () => expected.filter((kind) => !problems.some((problem) => kind.test(problem)));
            const deadline = Date.now() + 10000;
            while (missing().length > 0 && Date.now() < deadline) {
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            assert.deepEqual(missing(), [], `recorded only: ${problems.join('; ')}`);
        } finally {
            await page.close();
        }
    });
});
