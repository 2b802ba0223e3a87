// Runs only in browsers too old for JavaScript modules, which cannot run the lesson either.
(function () {
    function show() {
        var status = document.getElementById('status');
        if (!status) {
            return;
        }
        status.className = 'failure';
        status.removeAttribute('hidden');
        status.textContent =
            'Die Lektion konnte nicht geladen werden.\n' +
            'Dieser Browser ist zu alt für die Lektion. Bitte öffne sie in einem aktuellen Browser.';
        document.documentElement.setAttribute('data-state', 'failed');
    }
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', show);
    } else {
        show();
    }
})();
