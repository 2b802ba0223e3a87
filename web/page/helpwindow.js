// The help window: the core's help page for the lesson's help context, in the chosen
// language, as on the desktop; opened by F1 or the help button and closed by Escape or its
// close button. Like the desktop's it does not block the lesson.

// `page()` gives the page to show: { title, html }.
export function installHelp(dialog, button, page) {
    const title = dialog.querySelector('#HelpTitle');
    const text = dialog.querySelector('#HelpText');
    let shown = null;
    const fill = () => {
        const wanted = page();
        if (shown?.title !== wanted.title || shown?.html !== wanted.html) {
            title.textContent = wanted.title;
            text.innerHTML = wanted.html;
            shown = wanted;
        }
    };
    const open = () => {
        fill();
        if (!dialog.open) {
            dialog.show();
        }
        text.focus({ preventScroll: true });
    };
    fill();
    text.tabIndex = -1;
    button.addEventListener('click', open);
    document.addEventListener('keydown', (event) => {
        if (event.key === 'F1') {
            event.preventDefault();
            open();
        } else if (event.key === 'Escape' && dialog.open && dialog.contains(event.target)) {
            event.preventDefault();
            dialog.close();
        }
    });
}
