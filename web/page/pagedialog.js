// A small modal dialog of the page: a heading, a text and buttons, either in one row or in
// groups, each under a heading of its own, one button a line. A button closes it with its
// value, Escape or the cancel button with null; the keyboard reaches every button (Tab, Enter,
// Space), the first has the focus, and the focus goes back to where it was once the dialog has
// closed. The dialog is made when it opens and taken away when it closes, so the page holds
// nothing of it until it is asked for.

function buttonOf({ value, label }) {
    const button = document.createElement('button');
    button.className = 'button';
    button.value = value;
    button.textContent = label;
    return button;
}

// A group of buttons under its heading, named by it for a screen reader.
function groupOf(id, index, { label, choices }) {
    const group = document.createElement('div');
    group.className = 'choices';
    group.setAttribute('role', 'group');
    const heading = document.createElement('h2');
    heading.id = `${id}Group${index + 1}`;
    heading.textContent = label;
    group.setAttribute('aria-labelledby', heading.id);
    group.append(heading, ...choices.map(buttonOf));
    return group;
}

// `choices` are [{ value, label }, ...], or `groups` [{ label, choices }, ...]; `cancel` is the
// cancel button's label; `role` is 'dialog' or 'alertdialog' (a question that needs an
// answer).
export function askInDialog({ id, title, text, choices = [], groups = [], cancel, role = 'dialog' }) {
    const returnTo = document.activeElement;
    const dialog = document.createElement('dialog');
    dialog.id = id;
    dialog.className = 'pagedialog';
    dialog.setAttribute('role', role);
    dialog.setAttribute('aria-labelledby', `${id}Title`);
    dialog.setAttribute('aria-describedby', `${id}Text`);
    const heading = document.createElement('h1');
    heading.id = `${id}Title`;
    heading.textContent = title;
    const paragraph = document.createElement('p');
    paragraph.id = `${id}Text`;
    paragraph.textContent = text;
    const form = document.createElement('form');
    form.method = 'dialog';
    const row = document.createElement('div');
    row.className = 'buttonrow';
    row.append(...[...choices, { value: '', label: cancel }].map(buttonOf));
    form.append(...groups.map((group, index) => groupOf(id, index, group)), row);
    dialog.append(heading, paragraph, form);
    document.body.append(dialog);
    return new Promise((resolve) => {
        dialog.addEventListener('close', () => {
            const answer = dialog.returnValue;
            dialog.remove();
            if (returnTo?.isConnected) {
                returnTo.focus({ preventScroll: true });
            }
            resolve(answer === '' ? null : answer);
        }, { once: true });
        dialog.returnValue = '';
        dialog.showModal();
        form.querySelector('button').focus();
    });
}

// Whether a dialog of the page is open (one at a time).
export function dialogOpen() {
    return document.querySelector('dialog.pagedialog[open]') !== null;
}
