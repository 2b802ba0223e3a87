// The browser's part of the frame's texts: the core's raster canvas lays out each text's box
// and keeps every other pixel; this painter measures texts in the font the core names
// (Verdana where the system has it, then DejaVu Sans or Arial) and writes their glyphs, drawn
// by the browser's fillText, straight into the frame's bitmap in the module's memory, in the
// canvas's drawing order. Glyphs are drawn once per font, colour, ratio and text and kept as
// coverage masks, so a frame that repeats its texts draws none anew.

const fallbackFamilies = '"DejaVu Sans", Arial, sans-serif';
// Bounds the memory the masks of changing texts can take.
const mostMasksPerFont = 512;

function createScratch() {
    if (typeof OffscreenCanvas === 'function') {
        return new OffscreenCanvas(64, 32);
    }
    return document.createElement('canvas');
}

export class BrowserGlyphPainter {
    // `heap()` gives the module's memory as bytes (it changes when the memory grows).
    constructor(heap) {
        this.heap = heap;
        this.scratch = createScratch();
        this.context = this.scratch.getContext('2d', { willReadFrequently: true });
        this.fonts = new Map();
        this.font = null;
    }

    static css(family, px, bold, italic) {
        return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${px}px "${family}", ${fallbackFamilies}`;
    }

    // The font of the following texts; answers the height of a text's box.
    setFont(family, px, bold, italic, underline, strikeOut, rgb) {
        const key = `${family}|${px}|${bold}|${italic}|${underline}|${strikeOut}|${rgb}`;
        let font = this.fonts.get(key);
        if (!font) {
            font = { family, px, bold, italic, underline, strikeOut };
            font.colour = [(rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255];
            font.css = BrowserGlyphPainter.css(family, px, bold, italic);
            this.context.font = font.css;
            const metrics = this.context.measureText('Hg');
            font.ascent = Math.round(metrics.fontBoundingBoxAscent ?? px * 0.8);
            font.height = font.ascent + Math.round(metrics.fontBoundingBoxDescent ?? px * 0.2);
            font.widths = new Map();
            font.masks = new Map();
            this.fonts.set(key, font);
        }
        this.font = font;
        return font.height;
    }

    // How far the baseline lies under a text box's top, in the font set last.
    ascent() {
        return this.font.ascent;
    }

    measure(text) {
        const font = this.font;
        let width = font.widths.get(text);
        if (width === undefined) {
            this.context.font = font.css;
            width = Math.round(this.context.measureText(text).width);
            if (font.widths.size >= mostMasksPerFont) {
                font.widths.clear();
            }
            font.widths.set(text, width);
        }
        return width;
    }

    // The glyphs' coverage of the box, one byte per device pixel.
    mask(text, width, height, ratio) {
        const font = this.font;
        const key = `${ratio}|${width}|${height}|${text}`;
        let mask = font.masks.get(key);
        if (mask) {
            return mask;
        }
        const scratch = this.scratch;
        if (scratch.width < width || scratch.height < height) {
            scratch.width = Math.max(scratch.width, width);
            scratch.height = Math.max(scratch.height, height);
        }
        const context = this.context;
        context.clearRect(0, 0, width, height);
        context.font = BrowserGlyphPainter.css(font.family, font.px * ratio, font.bold, font.italic);
        context.fillStyle = '#000';
        context.textBaseline = 'alphabetic';
        const baseline = Math.round(font.ascent * ratio);
        context.fillText(text, 0, baseline);
        const line = Math.max(1, Math.round(ratio));
        if (font.underline) {
            context.fillRect(0, baseline + line, width, line);
        }
        if (font.strikeOut) {
            context.fillRect(0, Math.round(baseline - (font.ascent * ratio) / 3), width, line);
        }
        const rgba = context.getImageData(0, 0, width, height).data;
        mask = new Uint8Array(width * height);
        for (let i = 0; i < mask.length; ++i) {
            mask[i] = rgba[i * 4 + 3];
        }
        if (font.masks.size >= mostMasksPerFont) {
            font.masks.clear();
        }
        font.masks.set(key, mask);
        return mask;
    }

    // Writes the glyphs of `text` over the box (x, y, width, height) of the bitmap at byte
    // address `pixels` (RGBA, `stride` pixels per row), clipped to the box and the bitmap.
    draw(text, x, y, width, height, ratio, pixels, stride, bitmapWidth, bitmapHeight) {
        if (width <= 0 || height <= 0 || text === '') {
            return;
        }
        const mask = this.mask(text, width, height, ratio);
        const heap = this.heap();
        const [red, green, blue] = this.font.colour;
        const left = Math.max(x, 0);
        const right = Math.min(x + width, bitmapWidth);
        const top = Math.max(y, 0);
        const bottom = Math.min(y + height, bitmapHeight);
        for (let row = top; row < bottom; ++row) {
            let at = pixels + (row * stride + left) * 4;
            let cover = (row - y) * width + (left - x);
            for (let column = left; column < right; ++column, at += 4, ++cover) {
                const a = mask[cover];
                if (a === 0) {
                    continue;
                }
                const keep = 255 - a;
                heap[at] = (red * a + heap[at] * keep + 127) / 255;
                heap[at + 1] = (green * a + heap[at + 1] * keep + 127) / 255;
                heap[at + 2] = (blue * a + heap[at + 2] * keep + 127) / 255;
            }
        }
    }
}
