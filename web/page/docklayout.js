// Where every control of the window stands: the panel tree docked as the window is designed.
// Docked children take their room from their parent's client area in the order top, bottom,
// left, right (each kind in the order of the inventory), each no larger than the room left; a
// fill child takes what they leave; a hidden child takes no room. Other controls stand at their
// own place and size. The desktop's dock layout does the same; the sizes come from the
// engine's control model, so the script's changes (a group's height, a panel shown) move
// everything below them.

const dockPasses = ['top', 'bottom', 'left', 'right', 'fill'];

export class DockLayout {
    // `designs`: the controls' designs in inventory order (a parent before its children).
    constructor(designs) {
        this.designs = designs;
        this.children = designs.map(() => []);
        this.roots = [];
        designs.forEach((design, index) => {
            if (design.parentIndex >= 0) {
                this.children[design.parentIndex].push(index);
            } else {
                this.roots.push(index);
            }
        });
    }

    // The box of each control relative to its parent's client area, as [x, y, width, height],
    // for the control states `states` and a window client area of `width` x `height`. Roots
    // stand at their own place with the window's size.
    boxes(states, width, height) {
        const boxes = new Array(this.designs.length).fill(null);
        for (const root of this.roots) {
            const state = states[root];
            boxes[root] = [state.left, state.top, width, height];
            this.placeChildren(root, states, boxes);
        }
        return boxes;
    }

    placeChildren(parent, states, boxes) {
        const [, , width, height] = boxes[parent];
        const room = { left: 0, top: 0, right: width, bottom: height };
        for (const pass of dockPasses) {
            for (const child of this.children[parent]) {
                if (this.designs[child].dock !== pass || !states[child].visible) {
                    continue;
                }
                boxes[child] = dockedBox(pass, states[child], room);
            }
        }
        for (const child of this.children[parent]) {
            const design = this.designs[child];
            const state = states[child];
            if (design.dock === 'none') {
                boxes[child] = [state.left, state.top, state.width, state.height];
            } else if (!boxes[child]) {
                // hidden: its place if it came to show, for its children's sake
                boxes[child] = [0, 0, 0, 0];
            }
            this.placeChildren(child, states, boxes);
        }
    }
}

function dockedBox(dock, state, room) {
    const roomWidth = Math.max(room.right - room.left, 0);
    const roomHeight = Math.max(room.bottom - room.top, 0);
    const across = (size, limit) => Math.min(Math.max(size, 0), limit);
    switch (dock) {
        case 'top': {
            const h = across(state.height, roomHeight);
            room.top += h;
            return [room.left, room.top - h, roomWidth, h];
        }
        case 'bottom': {
            const h = across(state.height, roomHeight);
            room.bottom -= h;
            return [room.left, room.bottom, roomWidth, h];
        }
        case 'left': {
            const w = across(state.width, roomWidth);
            room.left += w;
            return [room.left - w, room.top, w, roomHeight];
        }
        case 'right': {
            const w = across(state.width, roomWidth);
            room.right -= w;
            return [room.right, room.top, w, roomHeight];
        }
        default:
            return [room.left, room.top, roomWidth, roomHeight];
    }
}
