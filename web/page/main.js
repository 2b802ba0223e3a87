// The page's start: the language is chosen, the core is loaded, the lesson window is built
// from its control model and shows its first frame; a failure leaves a message on the page
// instead of a blank one. The page's state (loading, ready, failed) stands in the root
// element's data-state attribute.
import { CoreLoadError, loadCore } from './coreloader.js';
import { FigureCommands } from './figurecommands.js';
import { installHelp } from './helpwindow.js';
import { chooseLanguage, pageLanguage, pageText, setPageLanguage } from './language.js';
import { LessonWindow } from './lessonwindow.js';
import { installOffline } from './offline.js';
import { openPracticeFromAddress } from './practiceaddress.js';
import { Worksheets } from './worksheets.js';

const root = document.documentElement;
const status = document.getElementById('status');

function showStatus(text, failure) {
    status.textContent = text;
    status.classList.toggle('failure', failure);
    status.hidden = false;
}

// The browser's storage, unless it refuses access to it.
function storage() {
    try {
        return window.localStorage;
    } catch {
        return null;
    }
}

// The static page's texts (written in the source language at build time) in the chosen one.
function showPageTexts() {
    root.lang = pageLanguage();
    document.title = pageText('window.title');
    document.getElementById('HelpClose').textContent = pageText('help.close');
}

async function start() {
    setPageLanguage(chooseLanguage(location.search, storage()));
    showPageTexts();
    root.dataset.state = 'loading';
    showStatus(pageText('page.loading'), false);
    try {
        const core = await loadCore();
        core.setLanguage(pageLanguage());
        const lessonWindow = new LessonWindow(core, document.getElementById('FInter'));
        // The first frame is drawn when start() returns: the message goes with the same paint.
        const started = lessonWindow.start();
        status.hidden = true;
        await started;
        installHelp(document.getElementById('HelpWindow'), document.getElementById('HelpButton'),
            () => JSON.parse(core.helpPageJson(lessonWindow.lesson.helpContext())));
        const worksheets = new Worksheets(lessonWindow);
        worksheets.install();
        const figures = new FigureCommands(lessonWindow, worksheets);
        figures.install(lessonWindow.drawing.canvas);
        figures.addButton(lessonWindow.tree.control(lessonWindow.parts.titleStrip).container);
        lessonWindow.placeTitleStrip();
        // The running parts, for the browser tests and a developer's console.
        globalThis.verschiebung = {
            core, lesson: lessonWindow.lesson, window: lessonWindow, figures, worksheets,
        };
        // A figure in the address opens right after the first frame, before the page is ready;
        // so does a series of practice.
        await figures.openFromAddress();
        openPracticeFromAddress(lessonWindow, location.search);
        root.dataset.state = 'ready';
    } catch (error) {
        const reason =
            error instanceof CoreLoadError ? error.message : pageText('page.unexpected');
        showStatus(`${pageText('page.loadFailed')}\n${reason}`, true);
        root.dataset.state = 'failed';
        // Kept for a developer's look in the console, as information rather than as an error.
        console.info('lesson not loaded:', error.cause ?? error);
    }
    // Also after a failure: a new version on the server replaces a cached one that fails.
    installOffline();
}

start();
