// The drawing in words for a screen reader, in a live region of its own, as the desktop
// announces each change of the drawing's description. What a drag or the animation changes
// with every frame is said once the figure has held still for a moment: where it came to rest
// is what the pupil wants to hear, not every step on the way.

import { liveRegion } from './announcer.js';

const restMs = 500;

export class FigureAnnouncer {
    constructor() {
        this.region = liveRegion('FigureWords');
        this.words = null;
        this.changedAt = 0;
        this.timer = 0;
    }

    // The words of the frame just shown. The first ones stand in the region at once, unsaid,
    // as the desktop's description stands when the window opens.
    say(words) {
        if (words === this.words) {
            return;
        }
        const first = this.words === null;
        this.words = words;
        if (first) {
            this.region.textContent = words;
            return;
        }
        this.changedAt = performance.now();
        if (!this.timer) {
            this.timer = setTimeout(() => this.settle(), restMs);
        }
    }

    settle() {
        const still = performance.now() - this.changedAt;
        if (still < restMs) {
            this.timer = setTimeout(() => this.settle(), restMs - still);
            return;
        }
        this.timer = 0;
        if (this.region.textContent !== this.words) {
            this.region.textContent = this.words;
        }
    }
}
