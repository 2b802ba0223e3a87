// Every control of the window as an element of the page, nested as the panel tree nests them,
// placed by the dock layout from the engine's control model and refreshed from it by place.
// Siblings stand in the order the Tab key visits them (their places come from the layout, not
// from the order), so that Tab walks the controls in the desktop's order.
import { createControl } from './controlfactory.js';
import { DockLayout } from './docklayout.js';

export class ControlTree {
    // `special` builds the kinds the window makes itself: { kind: (design, host) => control }.
    constructor(host, root, special) {
        const { lesson } = host;
        this.host = host;
        this.root = root;
        const count = lesson.controlCount();
        this.designs = [];
        this.states = [];
        for (let index = 0; index < count; ++index) {
            this.designs.push(lesson.controlDesign(index));
            this.states.push(lesson.controlState(index));
        }
        this.indexOf = new Map(this.designs.map((design, index) => [design.name, index]));
        this.controls = this.designs.map((design) => createControl(design, host, special));
        this.layout = new DockLayout(this.designs);
        this.boxes = this.designs.map(() => null);
        this.nest(lesson.tabOrder());
        this.controls.forEach((control, index) => this.show(index));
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

    // Children into their parents, each parent's children in the order of the first control
    // of theirs that Tab visits; controls Tab never visits after the others.
    nest(tabOrder) {
        const rankOf = new Map(tabOrder.map((name, rank) => [name, rank]));
        const ranks = this.designs.map((design) => rankOf.get(design.name) ?? Infinity);
        for (let index = this.designs.length - 1; index >= 0; --index) {
            const parent = this.designs[index].parentIndex;
            if (parent >= 0) {
                ranks[parent] = Math.min(ranks[parent], ranks[index]);
            }
        }
        const children = this.designs.map(() => []);
        this.designs.forEach((design, index) => {
            if (design.parentIndex >= 0) {
                children[design.parentIndex].push(index);
            } else {
                this.root.append(this.controls[index].box);
            }
        });
        children.forEach((list, parent) => {
            const container = this.controls[parent].container ?? this.controls[parent].box;
            list.sort((a, b) => ranks[a] - ranks[b] || a - b);
            container.append(...list.map((index) => this.controls[index].box));
        });
    }

    // Takes the control's state from the model and shows it.
    refresh(index) {
        this.states[index] = this.host.lesson.controlState(index);
        this.show(index);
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
        this.boxes.forEach((box, index) => this.place(index, box));
        return this.boxes;
    }

    place(index, [x, y, width, height]) {
        const design = this.designs[index];
        const { style } = this.controls[index].box;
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
            const parentHeight = this.boxes[parent][3];
            const outOfSight = y < 0 || y + height > parentHeight;
            if (this.controls[index].box.inert !== outOfSight) {
                this.controls[index].box.inert = outOfSight;
            }
        }
    }
}
