// What a screen reader says at once in practice (the engine's announcement: the task as it
// starts, a check's feedback, the summary, a refused code): a live region that shows nothing
// on the screen. The same text said twice is said again.

export class Announcer {
    constructor() {
        this.element = document.createElement('div');
        this.element.id = 'Announcer';
        this.element.className = 'announcer';
        this.element.setAttribute('role', 'status');
        this.element.setAttribute('aria-live', 'polite');
        this.element.setAttribute('aria-atomic', 'true');
        document.body.append(this.element);
        this.timer = 0;
    }

    say(text) {
        // Emptied first and filled in a task of its own: the region then tells of a change
        // even when the text is the one said last.
        clearTimeout(this.timer);
        this.element.textContent = '';
        this.timer = setTimeout(() => {
            this.element.textContent = text;
        }, 0);
    }
}
