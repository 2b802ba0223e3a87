// Every control of the window as an element of the page, nested as the panel tree nests them,
// placed by the core's dock layout on the engine's control model and refreshed from it by
// place. Which controls are built, and when, is the core's rule, as on the desktop: a control
// when it comes to show (the many controls of other lessons that this lesson keeps hidden
// never are), and the panel one click away ahead of time (buildAhead). Siblings stand in the
// order of the core's Tab ranks (their places come from the layout, not from the order), so
// that Tab walks the controls in the desktop's order.
import { createControl } from './controlfactory.js';

// More changed controls than this are read with one call for all.
const manyControls = 8;

export class ControlTree {
    // `special` builds the kinds the window makes itself: { kind: (design, host) => control };
    // `built(design, control, index)` hears of each control built.
    constructor(host, root, special, built = () => {}) {
        const { lesson } = host;
        this.host = host;
        this.root = root;
        this.special = special;
        this.built = built;
        this.designs = JSON.parse(lesson.controlDesignsJson());
        this.states = JSON.parse(lesson.controlStatesJson());
        this.controls = this.designs.map(() => null);
        this.boxes = this.designs.map(() => [0, 0, 0, 0]);
        this.cutOff = this.designs.map(() => false);
        this.words = null;
    }

    control(index) {
        return this.controls[index] ?? null;
    }

    element(index) {
        return this.control(index)?.element ?? null;
    }

    boxOf(index) {
        return this.boxes[index] ?? null;
    }

    // Builds the element of a control (and of its parents first), among its siblings in Tab
    // order.
    build(index) {
        if (this.controls[index]) {
            return this.controls[index];
        }
        const design = this.designs[index];
        const parent = design.parentIndex >= 0 ? this.build(design.parentIndex) : null;
        const control = createControl(design, this.host, this.special);
        this.controls[index] = control;
        const container = parent ? parent.container ?? parent.box : this.root;
        const rank = (i) => [this.designs[i].tabRank, i];
        const before = [...container.children].find((child) => {
            const other = child.dataset.place === undefined ? null : Number(child.dataset.place);
            if (other === null) {
                return false;
            }
            const [r1, i1] = rank(other);
            const [r2, i2] = rank(index);
            return r1 > r2 || (r1 === r2 && i1 > i2);
        });
        control.box.dataset.place = String(index);
        container.insertBefore(control.box, before ?? null);
        this.show(index);
        this.place(index, this.boxes[index], this.cutOff[index]);
        this.built(design, control, index);
        return control;
    }

    // Builds every control that shows and has no element yet.
    buildShowing() {
        const { lesson } = this.host;
        this.designs.forEach((design, index) => {
            if (!this.controls[index] && lesson.buildsNow(index)) {
                this.build(index);
            }
        });
    }

    // Builds the control (and its parents) if it shows.
    buildIfShowing(index) {
        if (!this.controls[index] && this.host.lesson.buildsNow(index)) {
            this.build(index);
        }
    }

    // Builds the panel built ahead of showing, with what would show inside it.
    buildAhead() {
        const { lesson } = this.host;
        this.designs.forEach((design, index) => {
            if (!this.controls[index] && lesson.buildsAhead(index)) {
                this.build(index);
            }
        });
    }

    // Takes the controls' states from the model and shows them. Many at once (the lesson's
    // script setting up its window) come in one call across the module's edge.
    refresh(indices) {
        const lesson = this.host.lesson;
        const all = indices.length > manyControls ? JSON.parse(lesson.controlStatesJson()) : null;
        for (const index of indices) {
            this.states[index] = all ? all[index] : JSON.parse(lesson.controlStateJson(index));
            if (this.controls[index]) {
                this.show(index);
            }
        }
    }

    show(index) {
        const state = this.states[index];
        const control = this.controls[index];
        control.apply(state);
        if (control.box.hidden === state.visible) {
            control.box.hidden = !state.visible;
        }
    }

    // Places every control where the core's layout puts it for a browser window of width x
    // height, worked by fingers or not (read in place from the module's memory).
    layOut(width, height, fingers) {
        const words = this.boxWords(this.host.lesson.layOut(width, height, fingers));
        for (let index = 0; index < this.designs.length; ++index) {
            const at = index * 5;
            const box = this.boxes[index];
            box[0] = words[at];
            box[1] = words[at + 1];
            box[2] = words[at + 2];
            box[3] = words[at + 3];
            this.cutOff[index] = words[at + 4] !== 0;
            if (this.controls[index]) {
                this.place(index, box, this.cutOff[index]);
            }
        }
        return this.boxes;
    }

    // The boxes in the module's memory, viewed in place; a new view only when the memory grew
    // (which detaches the old one) or the boxes moved.
    boxWords(address) {
        const { buffer } = this.host.core.HEAP32;
        let words = this.words;
        if (!words || words.buffer !== buffer || words.byteOffset !== address ||
            words.byteLength === 0) {
            words = new Int32Array(buffer, address, this.designs.length * 5);
            this.words = words;
        }
        return words;
    }

    place(index, [x, y, width, height], cutOff) {
        const design = this.designs[index];
        const { box } = this.controls[index];
        const { style } = box;
        const px = (value) => `${value}px`;
        if (style.left !== px(x)) {
            style.left = px(x);
        }
        if (style.top !== px(y)) {
            style.top = px(y);
        }
        if (!design.autoSize) {
            if (style.width !== px(width)) {
                style.width = px(width);
            }
            if (style.height !== px(height)) {
                style.height = px(height);
            }
        }
        // A control that its parent's edge cuts off cannot be seen: Tab must not land on it,
        // and a screen reader need not read it, until the parent is tall enough to show it.
        if (box.inert !== cutOff) {
            box.inert = cutOff;
        }
    }
}
