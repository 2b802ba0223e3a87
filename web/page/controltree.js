// Every control of the window as an element of the page, nested as the panel tree nests them,
// placed by the dock layout from the engine's control model and refreshed from it by place.
// As on the desktop, a control's element is built only when the control comes to show (the
// many controls of other lessons that this lesson keeps hidden never are), or ahead of time
// for a panel one click away (prebuild). Siblings stand in the order the Tab key visits them
// (their places come from the layout, not from the order), so that Tab walks the controls in
// the desktop's order.
import { createControl } from './controlfactory.js';
import { DockLayout } from './docklayout.js';

// More changed controls than this are read with one call for all.
const manyControls = 8;

export class ControlTree {
    // `special` builds the kinds the window makes itself: { kind: (design, host) => control };
    // `built(name, control)` hears of each control built.
    constructor(host, root, special, built = () => {}) {
        const { lesson } = host;
        this.host = host;
        this.root = root;
        this.special = special;
        this.built = built;
        this.designs = JSON.parse(lesson.controlDesignsJson());
        this.states = JSON.parse(lesson.controlStatesJson());
        this.indexOf = new Map(this.designs.map((design, index) => [design.name, index]));
        this.controls = this.designs.map(() => null);
        this.layout = new DockLayout(this.designs);
        this.boxes = this.designs.map(() => [0, 0, 0, 0]);
        this.ranks = this.tabRanks(JSON.parse(lesson.tabOrderJson()));
    }

    control(name) {
        return this.controls[this.indexOf.get(name)] ?? null;
    }

    element(name) {
        return this.control(name)?.element ?? null;
    }

    boxOf(name) {
        return this.boxes[this.indexOf.get(name)] ?? null;
    }

    // Visible, and so are all its parents (as the engine's model says).
    isShowing(index) {
        return this.host.lesson.isShowing(index);
    }

    // Each control's rank: the first place in the Tab order of it or of a control inside it.
    tabRanks(tabOrder) {
        const rankOf = new Map(tabOrder.map((name, rank) => [name, rank]));
        const ranks = this.designs.map((design) => rankOf.get(design.name) ?? Infinity);
        for (let index = this.designs.length - 1; index >= 0; --index) {
            const parent = this.designs[index].parentIndex;
            if (parent >= 0) {
                ranks[parent] = Math.min(ranks[parent], ranks[index]);
            }
        }
        return ranks;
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
        const rank = (i) => [this.ranks[i], i];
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
        this.place(index, this.boxes[index]);
        this.built(design.name, control);
        return control;
    }

    // Builds every control that shows and has no element yet.
    buildShowing() {
        this.designs.forEach((design, index) => {
            if (!this.controls[index] && this.isShowing(index)) {
                this.build(index);
            }
        });
    }

    // Builds the named control (and its parents) if it shows.
    buildIfShowing(name) {
        const index = this.indexOf.get(name);
        if (index !== undefined && !this.controls[index] && this.isShowing(index)) {
            this.build(index);
        }
    }

    // Builds a control and what would show inside it, though it may be hidden itself.
    prebuild(name) {
        const root = this.indexOf.get(name);
        if (root === undefined) {
            return;
        }
        const inside = new Set([root]);
        this.designs.forEach((design, index) => {
            if (index === root || (inside.has(design.parentIndex) && this.states[index].visible)) {
                inside.add(index);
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

    // Places every control for a window client area of width x height.
    layOut(width, height) {
        this.boxes = this.layout.boxes(this.states, width, height);
        this.boxes.forEach((box, index) => {
            if (this.controls[index]) {
                this.place(index, box);
            }
        });
        return this.boxes;
    }

    place(index, [x, y, width, height]) {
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
        const parent = design.parentIndex;
        if (parent >= 0 && design.dock === 'none') {
            const outOfSight = y < 0 || y + height > this.boxes[parent][3];
            if (box.inert !== outOfSight) {
                box.inert = outOfSight;
            }
        }
    }
}
