// The drawing panel's canvas: its bitmap always has one pixel per device pixel, at any device
// pixel ratio (2, and fractional ones such as 1.25 or 1.5), so that nothing the lesson draws
// is ever scaled or smoothed by the browser. No gesture on it scrolls or zooms the page.

// The canvas's bitmap size in device pixels for a CSS size at a ratio: the browser's own count
// (`device`, { width, height } or null) where it has one, as it snaps the box to device
// pixels. An emulated ratio (a developer's device mode) leaves that count at the real screen's,
// so it is taken only where it agrees with the ratio; otherwise the CSS size times the ratio,
// rounded as the browser rounds.
export function deviceSize(cssWidth, cssHeight, ratio, device) {
    const agrees = (count, css) => Math.abs(count - css * ratio) <= 1;
    if (device && agrees(device.width, cssWidth) && agrees(device.height, cssHeight)) {
        return { width: device.width, height: device.height };
    }
    return { width: Math.round(cssWidth * ratio), height: Math.round(cssHeight * ratio) };
}

export class DrawingSurface {
    // onResize(surface) runs after every change of the panel's size or of the pixel ratio.
    constructor(canvas, onResize = () => {}) {
        this.canvas = canvas;
        this.onResize = onResize;
        this.context = canvas.getContext('2d', { alpha: false });
        this.cssWidth = 0;
        this.cssHeight = 0;
        this.deviceWidth = 0;
        this.deviceHeight = 0;
        this.observeSize();
        this.keepGesturesOff();
    }

    // Device pixels per CSS pixel as the canvas has them (0 before the first layout).
    get ratio() {
        return this.cssWidth > 0 ? this.deviceWidth / this.cssWidth : 0;
    }

    // Device pixels per lesson pixel for the frame: the screen's ratio, at least 1 (a page
    // zoomed out below 100 % gets a bitmap of the lesson's pixels, which the browser shrinks).
    get frameRatio() {
        return Math.max(window.devicePixelRatio || 1, 1);
    }

    // Sizes the bitmap at once from the canvas's CSS size as the page's layout gives it, before
    // the observer first reports it, so the first frame need not wait for the browser's layout;
    // the observer corrects it if the browser snapped the box to other device pixels.
    sizeFromLayout(cssWidth, cssHeight) {
        const { width, height } = deviceSize(cssWidth, cssHeight, this.frameRatio, null);
        this.resize(cssWidth, cssHeight, width, height);
    }

    observeSize() {
        const observer = new ResizeObserver(([entry]) => {
            const box = entry.contentBoxSize?.[0];
            const cssWidth = box ? box.inlineSize : entry.contentRect.width;
            const cssHeight = box ? box.blockSize : entry.contentRect.height;
            const deviceBox = entry.devicePixelContentBoxSize?.[0];
            const device = deviceBox ? { width: deviceBox.inlineSize, height: deviceBox.blockSize } : null;
            const { width, height } = deviceSize(cssWidth, cssHeight, this.frameRatio, device);
            this.resize(cssWidth, cssHeight, width, height);
        });
        try {
            observer.observe(this.canvas, { box: 'device-pixel-content-box' });
            this.observedBox = 'device-pixel-content-box';
        } catch {
            observer.observe(this.canvas);
            this.observedBox = 'content-box';
        }
        this.watchRatio(observer);
    }

    // A change of the ratio alone (a zoom, another screen, an emulated ratio) need not move any
    // box the observer sees; observing anew reports the canvas again.
    watchRatio(observer) {
        const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener(
            'change',
            () => {
                observer.unobserve(this.canvas);
                observer.observe(this.canvas, { box: this.observedBox });
                this.watchRatio(observer);
            },
            { once: true },
        );
    }

    resize(cssWidth, cssHeight, deviceWidth, deviceHeight) {
        const same = cssWidth === this.cssWidth && cssHeight === this.cssHeight &&
            deviceWidth === this.deviceWidth && deviceHeight === this.deviceHeight;
        this.cssWidth = cssWidth;
        this.cssHeight = cssHeight;
        this.deviceWidth = Math.max(0, deviceWidth);
        this.deviceHeight = Math.max(0, deviceHeight);
        if (this.canvas.width !== this.deviceWidth || this.canvas.height !== this.deviceHeight) {
            this.canvas.width = this.deviceWidth;
            this.canvas.height = this.deviceHeight;
            // A new bitmap resets the context's state.
            this.context.imageSmoothingEnabled = false;
        }
        // Zoomed out below one device pixel per CSS pixel, the browser shrinks the bitmap: then
        // smoothly, so that no line of the millimetre paper drops out.
        const shrunk = window.devicePixelRatio < 1;
        if (this.canvas.classList.contains('shrunk') !== shrunk) {
            this.canvas.classList.toggle('shrunk', shrunk);
        }
        if (!same) {
            this.onResize(this);
        }
    }

    keepGesturesOff() {
        // touch-action: none (style.css) keeps touches from panning or pinching; a pinch on a
        // touchpad arrives as a wheel turn with Ctrl, and the right button deletes points.
        this.canvas.addEventListener(
            'wheel',
            (event) => {
                if (event.ctrlKey) {
                    event.preventDefault();
                }
            },
            { passive: false },
        );
        this.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
        for (const type of ['gesturestart', 'gesturechange', 'dblclick']) {
            this.canvas.addEventListener(type, (event) => event.preventDefault());
        }
    }
}
