// The lesson in the browser without a mouse: the horizontal slider has the focus at the start,
// Tab walks the controls in the desktop's order, F1 opens the desktop's help text.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { lessonSession } from './support/lessonbrowser.mjs';

const session = lessonSession();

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
            await page.keyboard.press('Space');
            assert.equal(await text(page, 'D2'), 'Stopp');
            await page.waitForFunction(() => document.getElementById('L7').textContent !== '0',
                { timeout: 5000 });
            await page.keyboard.press('Space');
            assert.equal(await text(page, 'D2'), 'Simulation');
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
