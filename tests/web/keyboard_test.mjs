// The lesson in the browser without a mouse: the horizontal slider has the focus at the start,
// Tab walks the controls in the desktop's order, F1 opens the desktop's help text.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { inFirefox, lessonSession } from './support/lessonbrowser.mjs';

const session = lessonSession();

describe('the keyboard', () => {
    const column = ['TB1', 's13', 'TB2', 's15', 'Rx1', 'rx2', 'D2', 'CB1', 'CB2', 'CB7'];
    const strip = ['S16', 'S10', 'S14', 'D4', 'HelpButton'];

    async function walk(page, steps, key) {
        const visited = [await page.evaluate(() => document.activeElement.id)];
        for (let i = 1; i < steps; ++i) {
            await page.keyboard.press(key);
            visited.push(await page.evaluate(() => document.activeElement.id));
        }
        return visited;
    }

    test('the horizontal slider has the focus when the lesson opens', async () => {
        await session.withLesson({}, async (page) => {
            assert.equal(await page.evaluate(() => document.activeElement.id), 'TB1');
        });
    });

    test('Tab visits the column, the drawing and the title strip in the desktop order', async () => {
        await session.withLesson({}, async (page) => {
            const forward = [...column, 'PaintBox1', ...strip];
            assert.deepEqual(await walk(page, forward.length, 'Tab'), forward);
            await page.keyboard.down('Shift');
            const backward = [...forward].reverse();
            assert.deepEqual(await walk(page, backward.length, 'Tab'), backward);
            await page.keyboard.up('Shift');
        });
    });

    test('the shown table follows the drawing in the Tab order', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            await page.focus('#PaintBox1');
            const order = ['PaintBox1', 'SG1', 'D3', 'S16'];
            assert.deepEqual(await walk(page, order.length, 'Tab'), order);
        });
    });
});

describe('the keys of the controls', () => {
    const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);

    test('arrows, page keys, Home and End move the sliders; Up and Down the spin buttons', async () => {
        await session.withLesson({}, async (page) => {
            // the slider has the focus at the start
            await page.keyboard.press('ArrowRight');
            await page.keyboard.press('ArrowUp');
            assert.equal(await text(page, 'L7'), '0,04');
            await page.keyboard.press('PageDown');
            assert.equal(await text(page, 'L7'), '-0,06');
            await page.keyboard.press('End');
            assert.equal(await text(page, 'L7'), '8');
            await page.keyboard.press('ArrowRight');
            assert.equal(await text(page, 'L7'), '8', 'the range ends at 400');
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), 's13');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('-');
            assert.equal(await text(page, 'L7'), '7,96');
            await page.keyboard.press('ArrowUp');
            assert.equal(await text(page, 'L7'), '7,98');
        });
    });

    test('Up and Down step the delay and the step width within their ranges', async () => {
        await session.withLesson({}, async (page) => {
            await page.focus('#Rx1');
            await page.keyboard.press('ArrowUp');
            await page.keyboard.press('ArrowUp');
            assert.equal(await text(page, 'Rx1'), '3');
            await page.focus('#rx2');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('ArrowDown');
            assert.equal(await text(page, 'rx2'), '0', 'the step width ends at 0');
        });
    });

    test('Space on "Simulation" starts and stops the animation', async () => {
        await session.withLesson({}, async (page) => {
            await page.focus('#D2');
            // The space bar by the character it types: puppeteer's WebDriver BiDi keyboard knows
            // no key called "Space".
            await page.keyboard.press(' ');
            assert.equal(await text(page, 'D2'), 'Stopp');
            await page.waitForFunction(() => document.getElementById('L7').textContent !== '0',
                { timeout: 5000 });
            await page.keyboard.press(' ');
            assert.equal(await text(page, 'D2'), 'Simulation');
        });
    });
});

describe('the table\'s keys', () => {
    const cell = (column, row) => `#SG1 td[data-column="${column}"][data-row="${row}"]`;
    const cellText = (page, column, row) => page.$eval(cell(column, row), (td) => td.textContent);
    const current = (page) => page.$eval('#SG1 td.current',
        (td) => [Number(td.dataset.column), Number(td.dataset.row)]);
    const editorOpen = (page) => page.$eval('#SG1', (grid) => grid.querySelector('input') !== null);
    const pointCount = (page) =>
        page.evaluate(() => globalThis.verschiebung.lesson.figureDescription().split(' ')[0]);

    test('Enter in a cell applies the typed coordinate, and a click on the paper keeps it', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            await page.click(cell(1, 1));
            await page.keyboard.type('2');
            assert.equal(await editorOpen(page), true);
            await page.keyboard.press('Enter');
            assert.equal(await editorOpen(page), false, 'Enter closes the editor');
            assert.deepEqual(await current(page), [1, 1], 'the cell stays current');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'SG1');
            assert.deepEqual([await cellText(page, 0, 1), await cellText(page, 1, 1),
                await cellText(page, 2, 1)], ['A', '2', '0'], 'A is read back');
            assert.equal(await cellText(page, 4, 4), '2', "A' follows");
            // a later click on the paper adds B and keeps A where it was typed
            await page.mouse.click(200, 27 + 100);
            assert.deepEqual([await cellText(page, 0, 1), await cellText(page, 1, 1)], ['A', '2']);
            assert.equal(await cellText(page, 0, 2), 'B');
            assert.equal(await pointCount(page), '2');
            // Enter on the grid opens the current cell's editor again, with its text
            await page.focus('#SG1');
            await page.keyboard.press('Enter');
            assert.equal(await page.$eval('#SG1 input', (input) => input.value), '2');
            await page.keyboard.press('Escape');
            assert.equal(await editorOpen(page), false);
        });
    });

    test('an arrow in the cell editor stores the text and moves one cell', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            await page.click(cell(1, 1));
            await page.keyboard.type('1');
            await page.keyboard.press('ArrowDown');
            assert.deepEqual(await current(page), [1, 2]);
            assert.equal(await editorOpen(page), false);
            assert.equal(await cellText(page, 1, 1), '1');
            await page.keyboard.press('ArrowDown');
            assert.deepEqual(await current(page), [1, 3], 'outside the editor, one row too');
            await page.keyboard.press('ArrowUp');
            await page.keyboard.press('ArrowUp');
            await page.keyboard.press('ArrowUp');
            assert.deepEqual(await current(page), [1, 1], 'never onto the header row');
        });
    });
});

describe('the sliders for a screen reader', () => {
    test('the horizontal slider says its value in units, as its label shows it', async () => {
        await session.withLesson({}, async (page) => {
            const aria = () => page.$eval('#TB1', (bar) => ['valuetext', 'valuenow', 'valuemin',
                'valuemax'].map((name) => bar.getAttribute(`aria-${name}`)));
            assert.deepEqual(await aria(), ['0', '0', '-8', '8']);
            await page.keyboard.press('ArrowLeft');
            assert.deepEqual(await aria(), ['-0,02', '-0.02', '-8', '8']);
            await page.keyboard.press('PageUp');
            assert.deepEqual(await aria(), ['0,08', '0.08', '-8', '8']);
            // What Chromium's accessibility tree makes of it: the value and the range in units.
            // (The DevTools protocol shows no aria-valuetext; the text is the attribute
            // above.) Firefox's tree is out of reach:
            // puppeteer reads accessibility trees only through the DevTools protocol, which
            // WebDriver BiDi does not offer; there the aria attributes above are what is checked.
            if (!inFirefox) {
                const slider = await page.$('#TB1');
                const node = await page.accessibility.snapshot({ root: slider, interestingOnly: false });
                assert.equal(node.role, 'slider');
                assert.ok(Math.abs(node.value - 0.08) < 1e-6, `the value ${node.value}`);
                assert.deepEqual([node.valuemin, node.valuemax], [-8, 8]);
            }
        });
    });
});

describe('the accessibility tree', () => {
    // What a screen reader reads of the page, as the desktop's test reads the window over
    // AT-SPI: Chromium's accessibility tree, read through the DevTools protocol, which WebDriver
    // BiDi does not offer; in Firefox the roles and aria attributes the tree is made from are
    // checked instead.
    const switches = ['Millimeterpapier ein/aus', 'Gitter ein/aus', 'Koordinatenachsen ein/aus'];
    const figureWords = (page) =>
        page.evaluate(() => globalThis.verschiebung.lesson.figureDescription());

    // The nodes of a tree, each followed by those under it.
    const flattened = (root) => {
        const nodes = [];
        const walk = (node) => {
            nodes.push(node);
            (node.children ?? []).forEach(walk);
        };
        walk(root);
        return nodes;
    };
    const treeNodes = async (page) =>
        flattened(await page.accessibility.snapshot({ interestingOnly: false }));

    const focusedIn = (nodes) => nodes.slice(1).filter((node) => node.focused)
        .map((node) => `${node.role} ${node.name}`);
    const named = (nodes, name) => nodes.find((node) => node.name === name);

    test('the window, the sliders in units, the switches with their state, the drawing described', async () => {
        await session.withLesson({}, async (page) => {
            if (!inFirefox) {
                const nodes = await treeNodes(page);
                assert.equal(nodes[0].name, 'Affine Bewegung: Verschiebung');
                assert.deepEqual(focusedIn(nodes), ['slider Horizontale Verschiebung']);
                for (const name of ['Horizontale Verschiebung', 'Vertikale Verschiebung']) {
                    const slider = named(nodes, name);
                    assert.deepEqual([slider.role, slider.value, slider.valuemin, slider.valuemax],
                        ['slider', 0, -8, 8], name);
                }
                assert.deepEqual(switches.map((name) => [named(nodes, name)?.pressed]),
                    [[true], [false], [true]]);
                // Nothing hidden or cut off is read: no table, and of the group of check boxes
                // only the two that can be seen; every control that shows has a name.
                assert.equal(nodes.some((node) => ['grid', 'columnheader'].includes(node.role)), false);
                assert.deepEqual(nodes.filter((node) => node.role === 'checkbox').map((node) => node.name),
                    ['senkrechte Vers.', 'Hilfslinien', 'Tabelle anzeigen']);
                const controls = ['slider', 'button', 'checkbox', 'spinbutton', 'group', 'image'];
                assert.deepEqual(nodes.filter((node) => controls.includes(node.role) && !node.name), []);
                const drawing = named(nodes, 'Zeichenfläche');
                assert.equal(drawing.role, 'image');
                assert.ok(drawing.description.startsWith('Keine Punkte. '), drawing.description);
            }
            // The live region holds the figure's words from the start, unsaid.
            const region = await page.$eval('#FigureWords', (element) => [element.getAttribute('role'),
                element.getAttribute('aria-live'), element.textContent]);
            assert.deepEqual(region, ['status', 'polite', await figureWords(page)]);
            // A slider key: the value and its text in units.
            await page.keyboard.press('ArrowLeft');
            assert.equal(await page.$eval('#TB1', (bar) => bar.getAttribute('aria-valuetext')), '-0,02');
            // The grid switched on replaces the paper: both states change.
            await page.click('#S10');
            assert.deepEqual(await page.evaluate(() => ['S16', 'S10'].map((id) =>
                document.getElementById(id).getAttribute('aria-pressed'))), ['false', 'true']);
            // A point on the paper: the drawing's description, and the live region once the
            // figure holds still. The x axis runs along row 336: 200 is 2.72 units above it.
            await page.mouse.click(500, 27 + 200);
            const words = await figureWords(page);
            assert.ok(words.startsWith('1 Punkt: A x ') && words.includes('y 2,72'), words);
            await page.waitForFunction((expected) =>
                document.getElementById('FigureWords').textContent === expected, {}, words);
            if (!inFirefox) {
                const nodes = await treeNodes(page);
                const slider = named(nodes, 'Horizontale Verschiebung');
                assert.ok(Math.abs(slider.value + 0.02) < 1e-6, `the slider's value ${slider.value}`);
                assert.deepEqual(switches.map((name) => [named(nodes, name)?.pressed]),
                    [[false], [true], [true]]);
                assert.ok(named(nodes, 'Zeichenfläche').description.startsWith(`${words} `));
                const live = nodes.find((node) => node.role === 'status');
                assert.equal(live.children?.map((child) => child.name).join(''), words);
                assert.deepEqual(focusedIn(nodes), ['image Zeichenfläche']);
            }
        });
    });

    test('the shown table has its header row as column headers and the focus on its current cell', async () => {
        await session.withLesson({}, async (page) => {
            await page.click('label[for="CB7"]');
            await page.focus('#SG1');
            assert.equal(await page.$eval('#SG1', (grid) => {
                const current = document.getElementById(grid.getAttribute('aria-activedescendant'));
                return `${current.getAttribute('role')} ${current.dataset.column} ${current.dataset.row}`;
            }), 'gridcell 0 1');
            if (!inFirefox) {
                const nodes = await treeNodes(page);
                const grid = named(nodes, 'Koordinatentabelle');
                assert.equal(grid.role, 'grid');
                const cells = (row) => row.children.filter((cell) => cell.role !== 'StaticText');
                const [header, ...rows] = flattened(grid).filter((node) => node.role === 'row');
                assert.deepEqual(cells(header).map((cell) => `${cell.role} ${cell.name}`),
                    ['Punkt', 'x', 'y', 'Punkt', 'x', 'y', 'Punkt', 'x', 'y']
                        .map((name) => `columnheader ${name}`));
                assert.ok(rows.length >= 1 && rows.every((row) =>
                    cells(row).length === 9 && cells(row).every((cell) => cell.role === 'gridcell')));
                assert.deepEqual(focusedIn(nodes), ['grid Koordinatentabelle']);
                // The grid points a screen reader at its current cell, which takes the focus.
                const cdp = await page.createCDPSession();
                const { nodes: raw } = await cdp.send('Accessibility.getFullAXTree');
                const active = raw.find((node) => node.role?.value === 'grid').properties
                    .find((property) => property.name === 'activedescendant');
                assert.deepEqual(active?.value.relatedNodes.map((node) => node.idref), ['SG1-0-1']);
            }
            // Hidden again, nothing of it is left to read, and one control has the focus.
            await page.click('label[for="CB7"]');
            if (!inFirefox) {
                const nodes = await treeNodes(page);
                assert.equal(nodes.some((node) => ['grid', 'row', 'gridcell'].includes(node.role)), false);
                assert.deepEqual(focusedIn(nodes), ['checkbox Tabelle anzeigen']);
            }
        });
    });
});

describe('the help', () => {
    test('F1 and the help button open the desktop help text, Escape closes it', async () => {
        await session.withLesson({}, async (page) => {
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
