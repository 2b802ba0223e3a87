// The help window: the same text as the desktop's help (helptext.js is generated from it),
// opened by F1 or the help button and closed by Escape or "Schließen". Like the desktop's it
// does not block the lesson.
import { helpHtml, helpTitle } from './helptext.js';

export function installHelp(dialog, button) {
    dialog.querySelector('#HelpTitle').textContent = helpTitle;
    dialog.querySelector('#HelpText').innerHTML = helpHtml;

    const open = () => {
        if (!dialog.open) {
            dialog.show();
        }
        dialog.querySelector('#HelpText').focus({ preventScroll: true });
    };
    dialog.querySelector('#HelpText').tabIndex = -1;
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
