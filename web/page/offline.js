// The lesson installable and without a network: the web app manifest is linked and the service
// worker (serviceworker.js, written by the build) registered once the page has started or given
// up, so that neither is fetched before the first frame. Where the browser has no service
// workers (a file:// page, an address that is not a secure context, a private window that
// refuses them) the page works as before, online only; the pupil needs no message for that.
const workerName = 'serviceworker.js';

function container() {
    try {
        return navigator.serviceWorker ?? null;
    } catch {
        // An opaque origin (a sandboxed frame) refuses even the question.
        return null;
    }
}

const manifestName = 'manifest.webmanifest';

function linkManifest() {
    if (document.querySelector('link[rel="manifest"]') === null) {
        const link = document.createElement('link');
        link.rel = 'manifest';
        link.href = manifestName;
        document.head.append(link);
    }
}

export function installOffline() {
    linkManifest();
    const workers = container();
    if (workers === null || !/^https?:$/.test(location.protocol)) {
        return;
    }
    const register = () => {
        workers.register(workerName).catch((error) => {
            // Kept for a developer's look in the console, as information rather than as an error.
            console.info('lesson not kept for offline use:', error);
        });
    };
    if (document.readyState === 'complete') {
        register();
    } else {
        window.addEventListener('load', register, { once: true });
    }
}
