// The page's pure functions that are left to it: the canvas's device pixels, the mouse
// buttons, the glyphs' font names. No browser: what needs one is tested in Chromium.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { BrowserGlyphPainter } from '../../../web/page/browserglyphs.js';
import { deviceSize } from '../../../web/page/drawingsurface.js';
import { buttonOf, heldBit } from '../../../web/page/paperinput.js';

describe('deviceSize', () => {
    test('the CSS size times the ratio, rounded, without a count of the browser\'s', () => {
        assert.deepEqual(deviceSize(857, 672, 1, null), { width: 857, height: 672 });
        assert.deepEqual(deviceSize(857, 672, 1.25, null), { width: 1071, height: 840 });
        assert.deepEqual(deviceSize(857, 554, 1.5, null), { width: 1286, height: 831 });
        assert.deepEqual(deviceSize(0, 0, 2, null), { width: 0, height: 0 });
    });

    test('the browser\'s own count where it agrees with the ratio, to a pixel', () => {
        assert.deepEqual(deviceSize(857, 672, 1.25, { width: 1072, height: 839 }),
            { width: 1072, height: 839 });
    });

    test('an emulated ratio: the count of the real screen is not taken', () => {
        assert.deepEqual(deviceSize(857, 672, 2, { width: 857, height: 672 }),
            { width: 1714, height: 1344 });
        assert.deepEqual(deviceSize(857, 672, 2, { width: 1714, height: 672 }),
            { width: 1714, height: 1344 }, 'both sides must agree');
    });
});

describe('the mouse buttons', () => {
    const core = { MouseButton: { Left: 'L', Middle: 'M', Right: 'R', Other: 'O' } };

    test('a pointer event\'s button as the engine names it', () => {
        assert.deepEqual([0, 1, 2, 3, 4, -1].map((button) => buttonOf(core, button)),
            ['L', 'M', 'R', 'O', 'O', 'O']);
    });

    test('the bit of the held buttons that stands for a button', () => {
        assert.deepEqual([0, 1, 2, 3, 4, 5, -1].map(heldBit), [1, 4, 2, 8, 16, 0, 0]);
    });
});

describe('the glyphs\' fonts', () => {
    test('the family the core names first, then the fallbacks, in the browser\'s font syntax', () => {
        assert.equal(BrowserGlyphPainter.css('Verdana', 11, false, false),
            '11px "Verdana", "DejaVu Sans", Arial, sans-serif');
        assert.equal(BrowserGlyphPainter.css('Verdana', 16, true, true),
            'italic bold 16px "Verdana", "DejaVu Sans", Arial, sans-serif');
    });
});
