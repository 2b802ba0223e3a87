// The page's start: the static parts work at once (the drawing's canvas, the track bars' look,
// help on F1), then the core is loaded; its failure leaves a German message on the page
// instead of a blank one. The page's state (loading, ready, failed) stands in the root
// element's data-state attribute.
import { CoreLoadError, loadCore } from './coreloader.js';
import { DrawingSurface } from './drawingsurface.js';
import { installHelp } from './helpwindow.js';
import { buildTableGrid } from './tablegrid.js';
import { installTrackBar } from './trackbar.js';

const root = document.documentElement;
const status = document.getElementById('status');

function showStatus(text, failure) {
    status.textContent = text;
    status.classList.toggle('failure', failure);
    status.hidden = false;
}

async function start() {
    root.dataset.state = 'loading';
    installHelp(document.getElementById('HelpWindow'), document.getElementById('HelpButton'));
    for (const bar of document.querySelectorAll('.trackbar')) {
        installTrackBar(bar);
    }
    const surface = new DrawingSurface(document.getElementById('PaintBox1'));
    // As on the desktop, the horizontal slider has the focus when the lesson opens.
    document.getElementById('TB1').focus({ preventScroll: true });
    showStatus('Die Lektion wird geladen …', false);

    try {
        const core = await loadCore();
        buildTableGrid(document.getElementById('SG1'), core);
        // The running parts, for the browser tests and a developer's console.
        globalThis.verschiebung = { core, surface };
        status.hidden = true;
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
