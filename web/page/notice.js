// A short notice at the bottom of the page that goes away by itself, such as the confirmation
// that a link is on the clipboard. It stands in a live region, so a screen reader says it too.

const shownFor = 4000;
let notice = null;
let hideTimer = 0;

function noticeElement() {
    if (!notice) {
        notice = document.createElement('div');
        notice.id = 'Notice';
        notice.setAttribute('role', 'status');
        notice.setAttribute('aria-live', 'polite');
        notice.hidden = true;
        document.body.append(notice);
    }
    return notice;
}

export function showNotice(text) {
    const element = noticeElement();
    clearTimeout(hideTimer);
    // A live region made a moment ago announces a text only once it stands on the page: the
    // text follows in a task of its own.
    setTimeout(() => {
        element.textContent = text;
        element.hidden = false;
        hideTimer = setTimeout(() => {
            element.hidden = true;
            element.textContent = '';
        }, shownFor);
    }, 0);
}
