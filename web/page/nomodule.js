// Runs only in browsers too old for JavaScript modules, which cannot run the lesson either.
// Its texts come from the text catalogue, filled in by the build in German: the page's language
// unless the lesson's own script chooses another, which such a browser cannot run.
(function () {
    function show() {
        var status = document.getElementById('status');
        if (!status) {
            return;
        }
        status.className = 'failure';
        status.removeAttribute('hidden');
        status.textContent = '{{page.loadFailed}}\n{{page.oldBrowser}}';
        document.documentElement.setAttribute('data-state', 'failed');
    }
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', show);
    } else {
        show();
    }
})();
