// The lesson window in the browser, a view of the core's lesson engine as the desktop window
// is: it builds an element for each control of the engine's control model that comes to show
// (ControlTree), turns the pupil's events into the engine's calls (act), then brings what the
// engine changed to the page (sync): the controls, the table's cells, the cursor, the
// animation's timer, the clipboard, an error message, what a screen reader says at once and the
// frame. Frames are drawn at most once per display refresh, the newest state each time; the
// animation's steps follow the elapsed time, as the engine's pace rule counts them. The keys of
// practice are the core's (windowKey anywhere, paperKey on the drawing, unusedKey for what no
// control took).
import { Announcer } from './announcer.js';
import { copyText } from './clipboard.js';
import { ControlTree } from './controltree.js';
import { DrawingView, createPaintBox } from './drawingview.js';
import { showErrorBox } from './errorbox.js';
import { coreKeyPress } from './keymap.js';
import { pageText } from './language.js';
import { createTableGrid } from './tablegrid.js';
import { copyDrawing } from './worksheets.js';

// A seed for the series of practice: each visit makes other series.
function randomSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (words[0] & 0x1fffff) * 2 ** 32 + words[1];
}

export class LessonWindow {
    constructor(core, root) {
        this.core = core;
        this.lesson = new core.Lesson();
        this.root = root;
        this.syncing = false;
        this.created = false;
        this.drawingOnly = true;
        this.panel = null;
        this.lessonPanel = null;
        this.timerInterval = 0;
        this.frameIsDue = false;
        this.frameRequested = false;
        this.table = null;
        this.drawing = null;
        this.parts = core.windowParts();
        this.tree = new ControlTree(this, root, {
            PaintBox: createPaintBox,
            StringGrid: createTableGrid,
        }, (design, control, index) => this.controlBuilt(design, control, index));
        this.announcer = new Announcer();
        this.viewportProbe = document.createElement('div');
        this.viewportProbe.className = 'viewport-probe';
        document.body.append(this.viewportProbe);
        this.measureViewport();
        // Fingers on a touch screen as the pointer: the core gives the small controls a
        // finger's size.
        this.coarsePointer = matchMedia('(pointer: coarse)');
    }

    // The browser window's size in whole CSS pixels, from which the core arranges the window.
    // At a fractional pixel ratio the browser window may be a fraction of a pixel smaller than
    // its rounded size, and the lesson must not grow past it. Measured when the browser window
    // changes, not on every layout, which would make the browser lay out the page anew each
    // time.
    measureViewport() {
        const viewport = this.viewportProbe.getBoundingClientRect();
        this.viewport = [Math.floor(viewport.width), Math.floor(viewport.height)];
    }

    // Creates the lesson for the drawing panel's size (the script sets up the controls before
    // any is built) and shows its first frame at once: the drawing panel alone (its place comes
    // from the layout of every control, so it is final), the rest of the window right after
    // that frame has been painted. Resolves when the whole window stands.
    start() {
        this.layOut();
        const [, , width, height] = this.panel;
        this.lessonPanel = [width, height];
        this.lesson.seedPractice(randomSeed());
        this.act((lesson) => lesson.FormCreate(width, height));
        this.created = true;
        // Where the column stands below the drawing, the script's setting up of the column
        // has changed the drawing's height: the lesson resets for it before anything shows.
        this.panelToLesson();
        this.act((lesson) => lesson.FormShow());
        this.render();
        window.addEventListener('resize', () => {
            this.measureViewport();
            this.layOut();
        });
        this.coarsePointer.addEventListener('change', () => this.layOut());
        return new Promise((resolve, reject) => {
            requestAnimationFrame(() => {
                // The first frame goes to the screen now (measured by the benchmark); the
                // controls follow in a task of their own, after this frame's paint.
                performance.mark('first-frame');
                setTimeout(() => {
                    try {
                        this.buildRest();
                        resolve();
                    } catch (error) {
                        reject(error);
                    }
                }, 0);
            });
        });
    }

    // The controls beside the drawing, and those of the panel one click away, hidden.
    buildRest() {
        this.drawingOnly = false;
        this.tree.buildShowing();
        this.addHelpButton();
        this.tree.buildAhead();
        this.layOut();
        this.watchWindowKeys();
        // As on the desktop, the core's first control has the focus when the lesson opens.
        this.tree.element(this.parts.firstFocus)?.focus({ preventScroll: true });
    }

    // What a screen reader says for a control, in the chosen language: { name, description },
    // each empty where the control has none of its own.
    controlTexts(name) {
        return JSON.parse(this.core.controlTextsJson(name));
    }

    // What shows of the controls: until the first frame is out, the drawing alone.
    buildShowing() {
        if (this.drawingOnly) {
            this.tree.buildIfShowing(this.parts.paintBox);
        } else {
            this.tree.buildShowing();
        }
    }

    // One engine call for an event, then its changes on the page. A call that an event of our
    // own page changes sets off (a blur, say) is taken by the sync that is running.
    act(call) {
        call(this.lesson);
        this.sync();
    }

    sync() {
        if (this.syncing) {
            return;
        }
        this.syncing = true;
        try {
            for (;;) {
                const changes = JSON.parse(this.lesson.changesJson());
                if (!changes.any) {
                    break;
                }
                this.lesson.clearChanges();
                this.apply(changes);
            }
        } finally {
            this.syncing = false;
        }
    }

    apply(changes) {
        const lesson = this.lesson;
        this.tree.refresh(changes.controls);
        // A caption or a slider's position moves no box: the layout runs again only when a
        // place, a size or a visibility changed (and only then can a control come to show).
        if (changes.layout) {
            this.buildShowing();
            this.layOut();
        }
        if (this.table && (changes.tableRowCount || changes.cells.length > 0)) {
            this.table.applyChanges(lesson, changes);
        }
        if (this.table && changes.tableLook) {
            this.table.refreshLook();
        }
        if (changes.announcement) {
            this.announcer.say(lesson.announcement());
        } else if (!lesson.isPractising()) {
            this.announcer.quiet();
        }
        if (changes.cursor && this.drawing) {
            this.drawing.setCursor(lesson.cursor());
        }
        if (changes.timer) {
            this.timerInterval = lesson.timerInterval();
            if (this.timerInterval > 0) {
                this.requestFrame();
            }
        }
        if (changes.clipboard) {
            copyText(lesson.clipboardText());
        }
        if (changes.error) {
            showErrorBox(lesson.errorMessage());
        }
        if (changes.frame) {
            this.frameDue();
        }
    }

    // Places the controls as the core arranges the window for the browser window's size and
    // pointer: the window's client area (at least the designed size on a wide screen, the
    // screen's width on a narrower one), the column beside or below the drawing, the small
    // controls finger-sized on a touch screen. A new size of the drawing panel goes to the
    // engine, which resets the scene as a maximize does on the desktop.
    layOut() {
        const [width, height] = this.viewport;
        this.tree.layOut(width, height, this.coarsePointer.matches);
        const [, , clientWidth, clientHeight] = this.tree.boxOf(this.parts.root);
        const { style, classList } = this.root;
        if (style.width !== `${clientWidth}px`) {
            style.width = `${clientWidth}px`;
        }
        if (style.height !== `${clientHeight}px`) {
            style.height = `${clientHeight}px`;
        }
        const fingers = this.lesson.fingerSized();
        if (classList.contains('finger') !== fingers) {
            classList.toggle('finger', fingers);
        }
        this.panel = [...this.tree.boxOf(this.parts.drawingPanel)];
        if (this.created) {
            this.panelToLesson();
        }
        this.placeTitleStrip();
    }

    // The title and the page's own button in the title strip where the core puts them: on a
    // strip narrower than designed the title centres between the practice button and the view
    // switches, cut at the right where even that room is too small for it.
    placeTitleStrip() {
        const strip = this.tree.control(this.parts.titleStrip)?.box;
        const caption = strip?.querySelector(':scope > .caption');
        if (!caption) {
            return;
        }
        const room = JSON.parse(this.lesson.titleStripJson());
        const left = room.whole ? '' : `${room.captionLeft}px`;
        const width = room.whole ? '' : `${room.captionRight - room.captionLeft}px`;
        if (caption.style.left !== left || caption.style.width !== width) {
            caption.style.left = left;
            caption.style.width = width;
            caption.classList.toggle('roomed', !room.whole);
        }
        const own = document.getElementById('WorksheetButton');
        if (own && own.style.left !== `${room.ownButtonLeft}px`) {
            own.style.left = `${room.ownButtonLeft}px`;
        }
    }

    // The drawing panel's size to the engine when it differs from the size the lesson has.
    panelToLesson() {
        const [, , width, height] = this.panel;
        if (width !== this.lessonPanel[0] || height !== this.lessonPanel[1]) {
            this.lessonPanel = [width, height];
            this.act((lesson) => lesson.resizePanel(width, height));
        }
    }

    frameDue() {
        this.frameIsDue = true;
        this.requestFrame();
    }

    requestFrame() {
        if (!this.frameRequested) {
            this.frameRequested = true;
            requestAnimationFrame((now) => this.animationFrame(now));
        }
    }

    // Once per display refresh: the animation's steps due by now, then the newest frame.
    animationFrame(now) {
        this.frameRequested = false;
        if (this.timerInterval > 0) {
            this.act((lesson) => this.timerFired(lesson, now));
            this.requestFrame();
        }
        if (this.frameIsDue) {
            this.render();
        }
    }

    // The engine counts the steps due by the time of this refresh (microseconds).
    timerFired(lesson, now) {
        lesson.timerFired(now * 1000);
    }

    // The frame shows the lesson as it stands, at the panel's size as it stands: a size the
    // drawing takes from the layout while it draws asks for no second frame.
    render() {
        this.drawing?.render(this.lesson);
        this.frameIsDue = false;
    }

    // The parts of the window that need more than the control's own element.
    controlBuilt(design, control, index) {
        if (index === this.parts.paintBox) {
            this.drawing = new DrawingView(control.element, this, () => this.tree.boxOf(index));
            this.watchKeys();
        } else if (design.kind === 'StringGrid') {
            this.table = control;
            control.writeAll(this.lesson);
            // On a screen narrower than designed the table's panel scrolls sideways to the
            // rest of the grid, its note and its button.
            this.tree.control(design.parentIndex)?.box.classList.add('table-panel');
        }
    }

    addHelpButton() {
        const strip = this.tree.control(this.parts.titleStrip);
        const help = document.createElement('button');
        help.id = 'HelpButton';
        help.type = 'button';
        help.className = 'speedbutton control';
        help.setAttribute('aria-label', pageText('page.helpButton'));
        help.setAttribute('aria-keyshortcuts', 'F1');
        strip.container.append(help);
    }

    watchKeys() {
        // Ctrl+C on the drawing copies the picture, as on the desktop; in practice the keys
        // place and move the answer's points.
        const canvas = this.drawing.canvas;
        canvas.addEventListener('keydown', (event) => {
            if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c') {
                event.preventDefault();
                copyDrawing(canvas);
                return;
            }
            this.takePracticeKey(event,
                this.core.paperKey(coreKeyPress(this.core, event), this.lesson.isPractising()));
        });
    }

    // Ctrl+U before any control sees the key; Escape when no control took it (a dialog's own
    // Escape stays the dialog's).
    watchWindowKeys() {
        const { core } = this;
        document.addEventListener('keydown', (event) => {
            this.takePracticeKey(event, core.windowKey(coreKeyPress(core, event)));
        }, true);
        document.addEventListener('keydown', (event) => {
            if (event.defaultPrevented || event.target.closest?.('dialog')) {
                return;
            }
            this.takePracticeKey(event,
                core.unusedKey(coreKeyPress(core, event), this.lesson.isPractising()));
        });
    }

    takePracticeKey(event, step) {
        if (step.action === this.core.PracticeKeyAction.Pass) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        this.act((lesson) => lesson.takePracticeKey(step));
    }
}
