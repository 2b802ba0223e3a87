// The browser's drawing comes from the same core rules as the desktop's: the first frame
// (millimetre paper, axes with their ticks) and the frame after a pupil's actions land on the
// same device pixels as the desktop frame drawn by the core's raster canvas for the same
// actions, at pixel ratios 1, 1.25, 1.5 and 2. Only the texts' boxes are left out: their
// glyphs come from each side's own font engine.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { assertSamePixels, browserFrame, colourAt, desktopFrame, hasColour } from './support/frames.mjs';
import { lessonSession, startBrowser } from './support/lessonbrowser.mjs';

// Each test starts the browser on a screen of its pixel ratio.
const session = lessonSession({ sharedBrowser: false });

// The paint box stands at (0, 27) of the page at the designed size.
const paper = { x: 0, y: 27 };

// The drawing panel's size in lesson pixels, as the page gave it to the engine.
async function panelOf(page) {
    const [, , width, height] = await page.evaluate(() => globalThis.verschiebung.window.panel);
    assert.deepEqual([width, height], [857, 672], 'the drawing panel at the designed size');
    return [width, height];
}

async function withScreen(ratio, check) {
    const screen = await startBrowser({ pixelRatio: ratio });
    try {
        await session.withLesson({ deviceScaleFactor: ratio }, check, screen.browser);
    } finally {
        await screen.close();
    }
}

describe('the first frame', () => {
    for (const ratio of [1, 1.25, 1.5, 2]) {
        test(`has the desktop's paper and axes at pixel ratio ${ratio}`, async () => {
            await withScreen(ratio, async (page) => {
                const browser = await browserFrame(page);
                const desktop = desktopFrame(...(await panelOf(page)), ratio);
                // The lesson starts with millimetre paper (fine and coarse lines) and the axes.
                assert.ok(hasColour(desktop, 'c0ffff') && hasColour(desktop, '80ffff'),
                    'the desktop frame has no millimetre paper');
                if (ratio === 1) {
                    assert.equal(colourAt(desktop, 400, 336), '000000', 'the x axis');
                    assert.equal(colourAt(desktop, 386, 200), '000000', 'the y axis');
                }
                assertSamePixels(browser, desktop, `first frame at ratio ${ratio}`);
            });
        });
    }
});

describe('the frame after a pupil\'s actions', () => {
    for (const ratio of [1, 1.5]) {
        test(`is the desktop's frame for the same actions at pixel ratio ${ratio}`, async () => {
            await withScreen(ratio, async (page) => {
                const click = (x, y) => page.mouse.click(paper.x + x, paper.y + y);
                await click(436, 286);
                await click(536, 286);
                await click(486, 186);
                // drag C one unit to the right, delete B with the right button
                await page.mouse.move(paper.x + 486, paper.y + 186);
                await page.mouse.down();
                await page.mouse.move(paper.x + 511, paper.y + 186);
                await page.mouse.move(paper.x + 536, paper.y + 186);
                await page.mouse.up();
                await page.mouse.click(paper.x + 536, paper.y + 286, { button: 'right' });
                // the horizontal slider four pages up, the vertical one a step down
                await page.focus('#TB1');
                for (let i = 0; i < 4; ++i) {
                    await page.keyboard.press('PageUp');
                }
                await page.click('#s15 .spin-down');
                // the grid instead of the paper, no arrows
                await page.click('#S10');
                await page.click('#CB2');
                const browser = await browserFrame(page);
                const desktop = desktopFrame(...(await panelOf(page)), ratio, [
                    'down:L:436:286', 'up:L:436:286', 'down:L:536:286', 'up:L:536:286',
                    'down:L:486:186', 'up:L:486:186',
                    'move:486:186', 'down:L:486:186', 'move:511:186', 'move:536:186', 'up:L:536:186',
                    'down:R:536:286', 'up:R:536:286',
                    'track:TB1:5', 'track:TB1:10', 'track:TB1:15', 'track:TB1:20',
                    'spin:s15:down', 'button:S10', 'check:CB2:0',
                ]);
                assert.ok(hasColour(desktop, 'ff0000'), 'the desktop frame has no red marker');
                assert.ok(!hasColour(desktop, 'c0ffff'), 'the paper is off');
                assertSamePixels(browser, desktop, `frame after the actions at ratio ${ratio}`);
            });
        });
    }
});
