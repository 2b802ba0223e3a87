// Drawings on paper as programs outside the browser draw them: librsvg's rsvg-convert for an
// SVG document and poppler's pdftoppm for a PDF page, both at 254 dpi (10 pixels to the
// millimetre), and what a ruler measures on such a picture: the x axis's length, the distances
// of its ticks and of its numbers.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { decodePng } from './png.mjs';

export const RenderDpi = 254;
export const RenderPixelsPerMm = RenderDpi / 25.4;

function rendered(render) {
    const folder = mkdtempSync(join(tmpdir(), 'vs-paper-'));
    try {
        return decodePng(readFileSync(render(folder)));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// At `dpi`, 254 unless told: a coarser picture is enough to see what is drawn, and quicker.
export function rsvgRendering(svgFile, dpi = RenderDpi) {
    return rendered((folder) => {
        const png = join(folder, 'svg.png');
        execFileSync('rsvg-convert', ['--dpi-x', String(dpi), '--dpi-y', String(dpi),
            '-f', 'png', '-o', png, svgFile]);
        return png;
    });
}

// The PDF's first page.
export function popplerRendering(pdfFile) {
    return rendered((folder) => {
        execFileSync('pdftoppm', ['-r', String(RenderDpi), '-png', '-singlefile', pdfFile,
            join(folder, 'page')]);
        return join(folder, 'page.png');
    });
}

// { pages, widthMm, heightMm } of a PDF file, as pdfinfo reads it.
export function pdfPages(pdfFile) {
    const info = execFileSync('pdfinfo', [pdfFile], { encoding: 'utf8' });
    const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
    const mm = (points) => (Number(points) * 25.4) / 72;
    return { pages: Number(/Pages:\s+(\d+)/.exec(info)[1]), widthMm: mm(width), heightMm: mm(height) };
}

// The PDF's texts as poppler extracts them, and the pictures it holds (bitmaps: none for a
// drawing of vectors).
export function pdfTexts(pdfFile) {
    return execFileSync('pdftotext', ['-raw', pdfFile, '-'], { encoding: 'utf8' });
}
export function pdfBitmaps(pdfFile) {
    const list = execFileSync('pdfimages', ['-list', pdfFile], { encoding: 'utf8' });
    return list.trim().split('\n').slice(2);
}

// The dark runs of a row: [start, length] in pixels.
function darkRuns(image, row) {
    const runs = [];
    let start = -1;
    for (let x = 0; x <= image.width; ++x) {
        const dark = x < image.width && image.brightness(x, row) < 200;
        if (dark && start < 0) {
            start = x;
        } else if (!dark && start >= 0) {
            runs.push([start, x - start]);
            start = -1;
        }
    }
    return runs;
}

// The x axis of a drawing rendered at `pixelsPerMm`, measured as a ruler would:
// { leftMm, lengthMm } of its shaft (the longest dark line across), the distances between its
// ticks (2 of the drawing's pixels above the shaft) and between the left edges of its numbers
// (below the shaft, right of their ticks), in millimetres. The tick on the y axis has no number.
export function xAxisMeasures(image, pixelsPerMm) {
    let axis = { row: -1, start: 0, length: 0 };
    for (let row = 0; row < image.height; ++row) {
        for (const [start, length] of darkRuns(image, row)) {
            if (length > axis.length) {
                axis = { row, start, length };
            }
        }
    }
    // Pixels of the picture to a pixel of the drawing (0.2 mm).
    const scale = pixelsPerMm * 0.2;
    const ticks = darkRuns(image, axis.row - Math.round(1.5 * scale))
        .filter(([, length]) => length <= 1.5 * scale + 1)
        .map(([start, length]) => start + length / 2);
    const dark = (x, y) => image.brightness(x, y) < 200;
    const numberRows = [Math.round(axis.row + 4 * scale), Math.round(axis.row + 18 * scale)];
    const numberEdge = (tick) => {
        for (let x = Math.floor(tick - scale); x < tick + 10 * scale; ++x) {
            for (let y = numberRows[0]; y < numberRows[1]; ++y) {
                if (dark(x, y)) {
                    return x;
                }
            }
        }
        return null;
    };
    const yAxis = (tick) => dark(Math.round(tick), Math.round(axis.row + 30 * scale));
    const edges = ticks.map((tick) => (yAxis(tick) ? null : numberEdge(tick)));
    const gaps = (values) => values.slice(1).map((value, i) =>
        (value === null || values[i] === null ? null : (value - values[i]) / pixelsPerMm))
        .filter((gap) => gap !== null);
    return {
        leftMm: axis.start / pixelsPerMm,
        topMm: axis.row / pixelsPerMm,
        lengthMm: axis.length / pixelsPerMm,
        tickGapsMm: gaps(ticks),
        numberGapsMm: gaps(edges),
        numbers: edges.filter((edge) => edge !== null).length,
    };
}
