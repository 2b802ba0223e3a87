// The drawing's pixels in the browser and on the desktop. The browser's come from the canvas
// as it shows them (getImageData), with the boxes of the frame's texts from the core's frame;
// the desktop's from the native frame reference, which draws the engine's frame for the same
// actions with the core's raster canvas in the desktop's pixel layout. Texts are compared by
// neither: their glyphs come from each side's own font engine.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Waits until the page has drawn the newest state of its lesson.
export async function settledFrame(page) {
    await page.waitForFunction(() => globalThis.verschiebung?.window.drawing.framesDrawn > 0);
    await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
    );
    await page.waitForFunction(() => !globalThis.verschiebung.window.frameIsDue);
}

// { width, height, pixels: Buffer of RGBA, boxes: [[x, y, width, height], ...] }
export async function browserFrame(page) {
    await settledFrame(page);
    const shown = await page.evaluate(() => {
        const canvas = document.getElementById('PaintBox1');
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let at = 0; at < data.length; at += 0x8000) {
            text += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
        }
        return {
            width: canvas.width,
            height: canvas.height,
            pixels: btoa(text),
            boxes: globalThis.verschiebung.window.drawing.frame.textBoxes(),
        };
    });
    return { ...shown, pixels: Buffer.from(shown.pixels, 'base64') };
}

// The desktop's frame of a drawing panel of width x height lesson pixels at `ratio` after
// `actions` (see tests/web/reference/framereference.cpp).
export function desktopFrame(width, height, ratio, actions = []) {
    const tool = process.env.VS_FRAME_REFERENCE;
    assert.ok(tool, 'VS_FRAME_REFERENCE is not set; run the browser tests through ctest --preset web');
    const folder = mkdtempSync(join(tmpdir(), 'vs-frame-'));
    try {
        const pixelFile = join(folder, 'frame.rgba');
        const boxFile = join(folder, 'boxes.json');
        const size = execFileSync(tool, [String(width), String(height), String(ratio), pixelFile,
            boxFile, ...actions], { encoding: 'utf8' }).trim().split(' ').map(Number);
        return {
            width: size[0],
            height: size[1],
            pixels: readFileSync(pixelFile),
            boxes: JSON.parse(readFileSync(boxFile, 'utf8')),
        };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// Every pixel of the desktop's frame outside the text boxes of either frame is the same in the
// browser's. The browser's canvas covers the device pixels the page snapped its box to, which
// at a fractional ratio may be one row or column more than the lesson's pixels cover; that
// edge lies outside the lesson's paint box and is not compared.
export function assertSamePixels(browser, desktop, what) {
    const extra = [browser.width - desktop.width, browser.height - desktop.height];
    assert.ok(extra.every((more) => more === 0 || more === 1),
        `${what}: bitmap sizes ${browser.width} x ${browser.height} in the browser, ` +
        `${desktop.width} x ${desktop.height} on the desktop`);
    const { width, height } = desktop;
    const text = new Uint8Array(width * height);
    for (const [x, y, w, h] of [...browser.boxes, ...desktop.boxes]) {
        for (let row = Math.max(y, 0); row < Math.min(y + h, height); ++row) {
            text.fill(1, row * width + Math.max(x, 0), row * width + Math.max(Math.min(x + w, width), 0));
        }
    }
    const textPixels = text.reduce((sum, inside) => sum + inside, 0);
    assert.ok(textPixels < (width * height) / 20,
        `${what}: the text boxes cover ${textPixels} of ${width * height} pixels`);
    const differences = [];
    let differing = 0;
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (text[y * width + x]) {
                continue;
            }
            const b = browser.pixels.readUInt32BE((y * browser.width + x) * 4);
            const d = desktop.pixels.readUInt32BE((y * width + x) * 4);
            if (b !== d && ++differing <= 10) {
                const hex = (value) => value.toString(16).padStart(8, '0');
                differences.push(`(${x}, ${y}): browser ${hex(b)}, desktop ${hex(d)}`);
            }
        }
    }
    assert.deepEqual(differences, [], `${what}: ${differing} pixels differ (RGBA)`);
}

// The RGBA colour of a device pixel, as "rrggbb".
export function colourAt(frame, x, y) {
    const at = (y * frame.width + x) * 4;
    return frame.pixels.subarray(at, at + 3).toString('hex');
}

// Whether any device pixel of the frame, or of its box (left, top) to (right, bottom)
// exclusive, has the colour "rrggbb".
export function hasColour(frame, rgb, [left, top, right, bottom] = [0, 0, frame.width, frame.height]) {
    for (let y = top; y < bottom; ++y) {
        for (let x = left; x < right; ++x) {
            if (colourAt(frame, x, y) === rgb) {
                return true;
            }
        }
    }
    return false;
}

// The picture on the clipboard, as browserFrame gives the drawing: { width, height, pixels
// (RGBA, base64) }, once a PNG is there; null when none comes within 10 seconds.
export function clipboardPicture(page) {
    return page.evaluate(async () => {
        for (const deadline = performance.now() + 10000; performance.now() < deadline;) {
            const items = await navigator.clipboard.read();
            const item = items.find((each) => each.types.includes('image/png'));
            if (item) {
                const picture = await createImageBitmap(await item.getType('image/png'));
                const canvas = new OffscreenCanvas(picture.width, picture.height);
                const context = canvas.getContext('2d');
                context.drawImage(picture, 0, 0);
                const { data } = context.getImageData(0, 0, picture.width, picture.height);
                let text = '';
                for (let at = 0; at < data.length; at += 0x8000) {
                    text += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
                }
                return { width: picture.width, height: picture.height, pixels: btoa(text) };
            }
            await new Promise((resolve) => requestAnimationFrame(resolve));
        }
        return null;
    });
}
