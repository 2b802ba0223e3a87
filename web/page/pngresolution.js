// The resolution of a PNG file, which programs that place pictures by it (a word processor, a
// worksheet editor) read to put the picture on paper at its true size: a canvas's PNG has
// none, so the page writes it in as the file format keeps it (the pHYs chunk, dots per metre
// on both axes). Pure: a test calls it with bytes.

const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

let crcTable = null;

// The CRC-32 of PNG's chunks (ISO 3309, the same as zlib's).
export function crc32(bytes) {
    if (!crcTable) {
        crcTable = new Uint32Array(256);
        for (let n = 0; n < 256; ++n) {
            let c = n;
            for (let k = 0; k < 8; ++k) {
                c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
            }
            crcTable[n] = c >>> 0;
        }
    }
    let crc = 0xffffffff;
    for (const byte of bytes) {
        crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    }
    return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const bytes = new Uint8Array(12 + data.length);
    const view = new DataView(bytes.buffer);
    view.setUint32(0, data.length);
    for (let i = 0; i < 4; ++i) {
        bytes[4 + i] = type.charCodeAt(i);
    }
    bytes.set(data, 8);
    view.setUint32(8 + data.length, crc32(bytes.subarray(4, 8 + data.length)));
    return bytes;
}

function physicalSize(dotsPerMetre) {
    const data = new Uint8Array(9);
    const view = new DataView(data.buffer);
    view.setUint32(0, dotsPerMetre);
    view.setUint32(4, dotsPerMetre);
    data[8] = 1; // the unit is the metre
    return chunk('pHYs', data);
}

// `png` (bytes of a PNG file) with its resolution set to `dotsPerMetre`: a pHYs chunk right
// after the header in place of any it had. Bytes that are no whole PNG file, or a resolution
// that is no whole number of dots from 1 to 2^31 - 1, come back as they are.
export function withResolution(png, dotsPerMetre) {
    const valid = Number.isInteger(dotsPerMetre) && dotsPerMetre > 0 && dotsPerMetre < 2 ** 31;
    if (!valid || png.length < 8 || signature.some((byte, i) => png[i] !== byte)) {
        return png;
    }
    const view = new DataView(png.buffer, png.byteOffset, png.byteLength);
    const parts = [png.subarray(0, 8)];
    for (let at = 8; at < png.length;) {
        const end = at + 12 <= png.length ? at + 12 + view.getUint32(at) : Infinity;
        if (end > png.length) {
            return png; // cut off
        }
        const type = String.fromCharCode(...png.subarray(at + 4, at + 8));
        if (type !== 'pHYs') {
            parts.push(png.subarray(at, end));
        }
        if (type === 'IHDR') {
            parts.push(physicalSize(dotsPerMetre));
        }
        at = end;
    }
    const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
        out.set(part, at);
        at += part.length;
    }
    return out;
}
