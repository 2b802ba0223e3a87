// Reads the pixels of a PNG file as Chromium's screenshots write it: 8 bits per channel, RGB
// or RGBA, not interlaced. Enough for the tests to look at single device pixels. And the
// resolution a PNG file keeps, which programs that place pictures by it read.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(left, up, upLeft) {
    const estimate = left + up - upLeft;
    const toLeft = Math.abs(estimate - left);
    const toUp = Math.abs(estimate - up);
    const toUpLeft = Math.abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// The predictor of a byte by a row's filter, from the bytes to its left, above and above left.
function predictor(filter, left, up, upLeft) {
    switch (filter) {
        case 0:
            return 0;
        case 1:
            return left;
        case 2:
            return up;
        case 3:
            return (left + up) >> 1;
        case 4:
            return paeth(left, up, upLeft);
        default:
            throw new Error(`PNG row filter ${filter} is not known`);
    }
}

// Undoes the filter of each row; `bpp` bytes per pixel, `stride` bytes per row.
function unfilter(data, height, stride, bpp) {
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const from = y * (stride + 1) + 1;
        const at = y * stride;
        for (let i = 0; i < stride; ++i) {
            const left = i >= bpp ? pixels[at + i - bpp] : 0;
            const up = y > 0 ? pixels[at - stride + i] : 0;
            const upLeft = y > 0 && i >= bpp ? pixels[at - stride + i - bpp] : 0;
            pixels[at + i] = (data[from + i] + predictor(filter, left, up, upLeft)) & 0xff;
        }
    }
    return pixels;
}

// { width, height, pixel(x, y) -> [r, g, b], brightness(x, y) -> r + g + b }
export function decodePng(file) {
    if (!file.subarray(0, 8).equals(signature)) {
        throw new Error('not a PNG file');
    }
    let offset = 8;
    let header;
    const compressed = [];
    while (offset < file.length) {
        const length = file.readUInt32BE(offset);
        const type = file.toString('latin1', offset + 4, offset + 8);
        const body = file.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            header = {
                width: body.readUInt32BE(0),
                height: body.readUInt32BE(4),
                depth: body[8],
                colour: body[9],
                interlace: body[12],
            };
        } else if (type === 'IDAT') {
            compressed.push(body);
        }
        offset += 12 + length;
    }
    const channels = { 2: 3, 6: 4 }[header?.colour];
    if (!channels || header.depth !== 8 || header.interlace !== 0) {
        throw new Error(`PNG kind not read here: ${JSON.stringify(header)}`);
    }
    const stride = header.width * channels;
    const pixels = unfilter(inflateSync(Buffer.concat(compressed)), header.height, stride, channels);
    return {
        width: header.width,
        height: header.height,
        pixel(x, y) {
            const at = y * stride + x * channels;
            return [pixels[at], pixels[at + 1], pixels[at + 2]];
        },
        // Red, green and blue of a pixel added up, without making an array of them.
        brightness(x, y) {
            const at = y * stride + x * channels;
            return pixels[at] + pixels[at + 1] + pixels[at + 2];
        },
    };
}

// The file's pHYs chunks as [dots per unit across, down, unit (1: the metre)], in file order,
// and where the first stands among the chunks (0 is the header).
export function pngResolutions(file) {
    const found = [];
    let index = -1;
    for (let offset = 8, at = 0; offset + 8 <= file.length; ++at) {
        const length = file.readUInt32BE(offset);
        if (file.toString('latin1', offset + 4, offset + 8) === 'pHYs') {
            const body = file.subarray(offset + 8, offset + 8 + length);
            found.push([body.readUInt32BE(0), body.readUInt32BE(4), body[8]]);
            index = index < 0 ? at : index;
        }
        offset += 12 + length;
    }
    return { found, index };
}
