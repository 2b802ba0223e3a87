// What a screen reader says at once in practice (the engine's announcement: the task as it
// starts, a check's feedback, the summary, a refused code): a live region that shows nothing
// on the screen. The same text said twice is said again.

// A polite live region on the page, not to be seen: said whole whenever its text changes.
export function liveRegion(id) {
    const region = document.createElement('div');
    region.id = id;
    region.className = 'announcement';
    region.setAttribute('role', 'status');
    region.setAttribute('aria-live', 'polite');
    region.setAttribute('aria-atomic', 'true');
    document.body.append(region);
    return region;
}

export class Announcer {
    constructor() {
        // Out of the page's accessibility tree until there is something to say: the lesson's
        // tree stays as it is without practice.
        this.element = liveRegion('Announcer');
        this.element.hidden = true;
        this.timer = 0;
    }

    // Back to the lesson: the region leaves the tree again.
    quiet() {
        if (!this.element.hidden) {
            clearTimeout(this.timer);
            this.element.textContent = '';
            this.element.hidden = true;
        }
    }

    say(text) {
        // Emptied first and filled in a task of its own: the region then tells of a change
        // even when the text is the one said last.
        clearTimeout(this.timer);
        this.element.hidden = false;
        this.element.textContent = '';
        this.timer = setTimeout(() => {
            this.element.textContent = text;
        }, 0);
    }
}
