// The page's pure functions that are left to it: the canvas's device pixels, the mouse
// buttons, the glyphs' font names, a PNG file's resolution. No browser: what needs one is
// tested in Chromium.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { deflateSync, gzipSync } from 'node:zlib';

import { BrowserGlyphPainter } from '../../../web/page/browserglyphs.js';
import { deviceSize } from '../../../web/page/drawingsurface.js';
import { buttonOf, heldBit } from '../../../web/page/paperinput.js';
import { withResolution } from '../../../web/page/pngresolution.js';
import { decodePng } from '../support/png.mjs';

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

describe('a PNG file\'s resolution', () => {
    // zlib's CRC-32, read from the trailer of its gzip stream: not ours.
    const zlibCrc = (bytes) => {
        const gzip = gzipSync(bytes);
        return gzip.readUInt32LE(gzip.length - 8);
    };
    const chunk = (type, data) => {
        const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
        const length = Buffer.alloc(4);
        length.writeUInt32BE(data.length);
        const crc = Buffer.alloc(4);
        crc.writeUInt32BE(zlibCrc(body));
        return Buffer.concat([length, body, crc]);
    };
    // A 2 x 1 RGB picture, red and blue, with `extra` chunks after its header.
    const png = (extra = []) => {
        const header = Buffer.alloc(13);
        header.writeUInt32BE(2, 0);
        header.writeUInt32BE(1, 4);
        header[8] = 8;
        header[9] = 2;
        const rows = Buffer.from([0, 255, 0, 0, 0, 0, 255]);
        return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
            chunk('IHDR', header), ...extra, chunk('IDAT', deflateSync(rows)),
            chunk('IEND', Buffer.alloc(0))]);
    };
    // [type, data, whether the CRC is zlib's] of each chunk.
    const chunksOf = (bytes) => {
        const file = Buffer.from(bytes);
        const chunks = [];
        for (let at = 8; at < file.length;) {
            const length = file.readUInt32BE(at);
            const body = file.subarray(at + 4, at + 8 + length);
            chunks.push([body.toString('latin1', 0, 4), body.subarray(4),
                file.readUInt32BE(at + 8 + length) === zlibCrc(body)]);
            at += 12 + length;
        }
        return chunks;
    };
    const physical = (dotsPerMetre) => {
        const data = Buffer.alloc(9);
        data.writeUInt32BE(dotsPerMetre, 0);
        data.writeUInt32BE(dotsPerMetre, 4);
        data[8] = 1;
        return data;
    };

    test('one pHYs chunk right after the header, in dots per metre, with zlib\'s checksum', () => {
        const cases = [
            ['a file without one', png(), 11811],
            ['a file with another resolution', png([chunk('pHYs', physical(2835))]), 5000],
            ['a file with a text chunk', png([chunk('tEXt', Buffer.from('a\0b'))]), 10000],
        ];
        for (const [name, file, dotsPerMetre] of cases) {
            const marked = withResolution(new Uint8Array(file), dotsPerMetre);
            const chunks = chunksOf(marked);
            assert.deepEqual(chunks.map(([type]) => type).filter((type) => type === 'pHYs'), ['pHYs'], name);
            assert.equal(chunks[1][0], 'pHYs', name);
            assert.ok(chunks[1][1].equals(physical(dotsPerMetre)), name);
            assert.ok(chunks.every(([, , crc]) => crc), `${name}: every checksum holds`);
            assert.deepEqual(chunks.filter(([type]) => type !== 'pHYs').map(([type, data]) => [type, data]),
                chunksOf(file).filter(([type]) => type !== 'pHYs').map(([type, data]) => [type, data]),
                `${name}: the other chunks as they were`);
            const picture = decodePng(Buffer.from(marked));
            assert.deepEqual([picture.pixel(0, 0), picture.pixel(1, 0)], [[255, 0, 0], [0, 0, 255]]);
        }
    });

    test('bytes that are no PNG file and resolutions that are no whole dots come back as they are', () => {
        const file = new Uint8Array(png());
        const cut = file.subarray(0, 40);
        for (const [bytes, dotsPerMetre] of [[new Uint8Array([1, 2, 3]), 5000], [cut, 5000],
            [file, 0], [file, -5], [file, 11811.5], [file, Number.NaN], [file, 2 ** 31]]) {
            assert.equal(withResolution(bytes, dotsPerMetre), bytes);
        }
    });
});
