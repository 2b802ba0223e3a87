// The page's start: the core is loaded, the lesson window is built from its control model and
// shows its first frame; a failure leaves a German message on the page instead of a blank one.
// The page's state (loading, ready, failed) stands in the root element's data-state attribute.
import { CoreLoadError, loadCore } from './coreloader.js';
import { installHelp } from './helpwindow.js';
import { LessonWindow } from './lessonwindow.js';

const root = document.documentElement;
const status = document.getElementById('status');

function showStatus(text, failure) {
    status.textContent = text;
    status.classList.toggle('failure', failure);
    status.hidden = false;
}

async function start() {
    root.dataset.state = 'loading';
    showStatus('Die Lektion wird geladen …', false);
    try {
        const core = await loadCore();
        const lessonWindow = new LessonWindow(core, document.getElementById('FInter'));
        // The first frame is drawn when start() returns: the message goes with the same paint.
        const started = lessonWindow.start();
        status.hidden = true;
        await started;
        installHelp(document.getElementById('HelpWindow'), document.getElementById('HelpButton'));
        // The running parts, for the browser tests and a developer's console.
        globalThis.verschiebung = { core, lesson: lessonWindow.lesson, window: lessonWindow };
        root.dataset.state = 'ready';
    } catch (error) {
        const reason =
            error instanceof CoreLoadError ? error.message : 'Ein unerwarteter Fehler ist aufgetreten.';
        showStatus(`Die Lektion konnte nicht geladen werden.\n${reason}`, true);
        root.dataset.state = 'failed';
        // Kept for a developer's look in the console, as information rather than as an error.
        console.info('Lektion nicht geladen:', error.cause ?? error);
    }
}

start();
