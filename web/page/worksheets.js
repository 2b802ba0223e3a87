// Worksheets in the browser: the drawing as a picture file, on paper and on the clipboard. The
// core writes the drawing as an SVG document at true scale (1 cm to the unit, its texts
// measured by this page's fonts) and says the picture's sizes and resolutions; the page only
// hands the results to the browser:
// - "png": the canvas's pixels as shown, marked with the resolution that puts them on paper
//   at true scale;
// - "printPng": the SVG drawn by the browser at 300 dpi, marked as such;
// - "svg": the SVG document itself;
// - "pdf": the browser's print window with a page of the drawing's size, where the pupil
//   chooses to save as PDF (the browser has no other way to write one);
// and Ctrl+P (or the browser's own print command) prints the drawing alone in the middle of
// the sheet (printsheet.js). While the pupil practises, the series' task and solution sheets
// take the drawing's place (PracticeSheets): the print and the PDF are their A4 pages. A
// browser that refuses a picture on the clipboard or a picture too large for its canvas gets a
// message, never an error in its console.
import { BrowserGlyphPainter } from './browserglyphs.js';
import { copyPicture } from './clipboard.js';
import { offerDownload } from './download.js';
import { showErrorBox } from './errorbox.js';
import { pageText } from './language.js';
import { showNotice } from './notice.js';
import { withResolution } from './pngresolution.js';
import { PracticeSheets } from './practicesheets.js';
import { clearSheet, preparePages, prepareSheet, sheetPrepared } from './printsheet.js';

export const pictureKinds = ['printPng', 'png', 'svg', 'pdf'];

function blobOf(canvas) {
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

async function pngWithResolution(blob, dotsPerMetre) {
    const bytes = new Uint8Array(await blob.arrayBuffer());
    return new Blob([withResolution(bytes, dotsPerMetre)], { type: 'image/png' });
}

// The drawing's picture on the clipboard, and a notice that says whether it got there.
export async function copyDrawing(canvas) {
    const copied = await copyPicture(canvas);
    showNotice(pageText(copied ? 'page.picture.copied' : 'page.picture.notCopied'));
    return copied;
}

export class Worksheets {
    constructor(lessonWindow) {
        this.window = lessonWindow;
        this.core = lessonWindow.core;
        this.lesson = lessonWindow.lesson;
        // A painter of its own: the frame's keeps the font it set last.
        this.painter = null;
        this.sheets = new PracticeSheets(this.core, this.lesson, () => this.glyphPainter());
        // The page put the sheet on the page for the print that comes next (a PDF's, say).
        this.sheetForNextPrint = false;
    }

    install() {
        // The browser's own print command prints the drawing too.
        window.addEventListener('beforeprint', () => {
            if (!this.sheetForNextPrint || !sheetPrepared()) {
                this.prepare(false);
            }
            this.sheetForNextPrint = false;
        });
        window.addEventListener('afterprint', () => {
            this.sheetForNextPrint = false;
            clearSheet();
        });
    }

    glyphPainter() {
        if (!this.painter) {
            this.painter = new BrowserGlyphPainter(() => this.core.HEAPU8);
        }
        return this.painter;
    }

    // The drawing as shown, as an SVG document at true scale.
    svg() {
        return this.lesson.worksheetSvg(this.glyphPainter());
    }

    fileName(suffix) {
        return `${this.core.text('save.defaultName')}.${suffix}`;
    }

    // Saves the drawing as one of the pictureKinds. Resolves once the browser has the file.
    async save(kind) {
        if (kind === 'svg') {
            offerDownload(new Blob([this.svg()], { type: 'image/svg+xml' }), this.fileName('svg'));
        } else if (kind === 'pdf') {
            this.print(true);
        } else {
            const picture = kind === 'png' ? await this.screenPng() : await this.printPng();
            if (picture === null) {
                showErrorBox(this.core.text('save.tooLarge'));
            } else {
                offerDownload(picture, this.fileName('png'));
            }
        }
    }

    // The canvas's pixels as they are on the screen, at the resolution that puts them on paper
    // at true scale: 50 lesson pixels to the centimetre, whatever the device pixel ratio.
    async screenPng() {
        const { canvas } = this.window.drawing;
        const blob = await blobOf(canvas);
        if (blob === null) {
            return null;
        }
        const ratio = canvas.width / this.lesson.paintBoxSize().width;
        return pngWithResolution(blob, this.core.screenDotsPerMetre(ratio));
    }

    // The SVG drawn by the browser at 300 dpi: the same vectors and texts, sharper than the
    // screen's pixels, 1 cm to the unit.
    async printPng() {
        const { width, height } = this.lesson.paintBoxSize();
        const picture = this.core.printPicture(width, height);
        const address = URL.createObjectURL(new Blob([this.svg()], { type: 'image/svg+xml' }));
        const canvas = document.createElement('canvas');
        try {
            const image = new Image();
            image.src = address;
            await image.decode();
            canvas.width = picture.width;
            canvas.height = picture.height;
            const context = canvas.getContext('2d');
            if (!context) {
                return null;
            }
            context.fillStyle = '#fff';
            context.fillRect(0, 0, canvas.width, canvas.height);
            context.scale(picture.dotsPerPixel, picture.dotsPerPixel);
            context.drawImage(image, 0, 0, width, height);
            const blob = await blobOf(canvas);
            return blob === null ? null : await pngWithResolution(blob, picture.dotsPerMetre);
        } catch (error) {
            // A canvas larger than the browser allows, or a picture it could not decode.
            console.info('picture at 300 dpi not made:', error);
            return null;
        } finally {
            URL.revokeObjectURL(address);
            canvas.width = 0;
            canvas.height = 0;
        }
    }

    // Puts the drawing's sheet on the page for the browser's print; `drawingSized` for a PDF.
    // While practising, the pages of both practice sheets, each on an A4 page, either way.
    prepare(drawingSized) {
        if (this.sheets.available()) {
            return preparePages(this.sheets.allPages());
        }
        return prepareSheet(this.svg(), { drawingSized });
    }

    // The browser's print window with the drawing's sheet (or the practice sheets);
    // `drawingSized` gives a page of the drawing's size, for saving it as PDF.
    print(drawingSized = false) {
        if (typeof window.print !== 'function') {
            return; // a browser without printing (an app's view of a page) offers none
        }
        this.sheetForNextPrint = this.prepare(drawingSized);
        window.print();
    }

    copy() {
        return copyDrawing(this.window.drawing.canvas);
    }
}
