// The drawing panel's paint box: the canvas at device pixels (DrawingSurface), the frame the
// core draws into its bitmap in the module's memory (the core's Frame with the browser's
// glyphs), shown with putImageData as it is, and the pupil's hands on it (PaperInput).
import { BrowserGlyphPainter } from './browserglyphs.js';
import { DrawingSurface } from './drawingsurface.js';
import { FigureAnnouncer } from './figureannouncer.js';
import { pageText } from './language.js';
import { PaperInput } from './paperinput.js';

export class DrawingView {
    // `box()` gives the paint box's place and size in CSS pixels as the layout set them.
    constructor(canvas, host, box) {
        this.canvas = canvas;
        this.host = host;
        this.box = box;
        this.surface = new DrawingSurface(canvas, () => host.frameDue());
        this.painter = new BrowserGlyphPainter(() => host.core.HEAPU8);
        this.frame = new host.core.Frame(this.painter);
        this.image = null;
        this.input = new PaperInput(canvas, host);
        this.framesDrawn = 0;
        this.keepPending = false;
        // The desktop's words on the mouse, and the touch screen's.
        this.instructions = [canvas.getAttribute('aria-description'), pageText('page.touch')]
            .filter(Boolean).join(' ');
        this.announcer = new FigureAnnouncer();
    }

    // Draws the lesson's current frame and shows it.
    render(lesson) {
        const surface = this.surface;
        if (surface.deviceWidth === 0 || surface.deviceHeight === 0) {
            const [, , width, height] = this.box();
            surface.sizeFromLayout(width, height);
        }
        const width = surface.deviceWidth;
        const height = surface.deviceHeight;
        if (width === 0 || height === 0) {
            return;
        }
        const frame = this.frame;
        frame.resize(width, height, surface.frameRatio);
        frame.draw(lesson);
        // Only the parts that changed go to the canvas: after a new figure, the tiles of the
        // old and the new one.
        const image = this.imageOf(frame, width, height);
        const boxes = frame.changedBoxes();
        for (let at = 0; at + 3 < boxes.length; at += 4) {
            surface.context.putImageData(image, 0, 0, boxes[at], boxes[at + 1], boxes[at + 2],
                boxes[at + 3]);
        }
        ++this.framesDrawn;
        this.describe(lesson.figureDescription());
        if (frame.keptBehind()) {
            this.keepBackgroundSoon(lesson);
        }
    }

    // A frame with a new background drew it straight into the frame; the kept background that
    // the figure frames after it need is drawn once this one is on the screen.
    keepBackgroundSoon(lesson) {
        if (this.keepPending) {
            return;
        }
        this.keepPending = true;
        setTimeout(() => {
            this.keepPending = false;
            if (this.frame && !lesson.isDeleted()) {
                this.frame.keepBackground(lesson);
            }
        }, 0);
    }

    // The drawing's text for a screen reader: the figure in words, then how to work on it; and
    // the figure's words said when they change.
    describe(figure) {
        const text = this.instructions ? `${figure} ${this.instructions}` : figure;
        if (this.canvas.getAttribute('aria-description') !== text) {
            this.canvas.setAttribute('aria-description', text);
        }
        this.announcer.say(figure);
    }

    // The bitmap's pixels as an ImageData over the module's memory, no copy; made anew only
    // when the bitmap moves or the memory grows (which detaches the old view).
    imageOf(frame, width, height) {
        const buffer = this.host.core.HEAPU8.buffer;
        const address = frame.pixels();
        const image = this.image;
        if (!image || image.width !== width || image.height !== height ||
            image.data.buffer !== buffer || image.data.byteOffset !== address ||
            image.data.byteLength === 0) {
            const bytes = new Uint8ClampedArray(buffer, address, width * height * 4);
            this.image = new ImageData(bytes, width, height);
        }
        return this.image;
    }

    setCursor(shape) {
        const cursor = shape === 'hand' ? 'pointer' : 'default';
        if (this.canvas.style.cursor !== cursor) {
            this.canvas.style.cursor = cursor;
        }
    }

    dispose() {
        this.frame.delete();
        this.frame = null;
    }
}

export function createPaintBox(design) {
    const canvas = document.createElement('canvas');
    canvas.id = design.name;
    canvas.className = 'paintbox';
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    return { box: canvas, element: canvas, container: null, apply: () => {} };
}
