// The error box: a message of the lesson (a damaged script) in a small modal window with a
// button that closes it.
import { pageText } from './language.js';

export function showErrorBox(message) {
    let box = document.getElementById('ErrorBox');
    if (!box) {
        box = document.createElement('dialog');
        box.id = 'ErrorBox';
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-labelledby', 'ErrorTitle');
        box.setAttribute('aria-describedby', 'ErrorText');
        const title = document.createElement('h1');
        title.id = 'ErrorTitle';
        title.textContent = pageText('program.name');
        const text = document.createElement('p');
        text.id = 'ErrorText';
        const form = document.createElement('form');
        form.method = 'dialog';
        const ok = document.createElement('button');
        ok.className = 'button';
        ok.textContent = pageText('page.ok');
        form.append(ok);
        box.append(title, text, form);
        document.body.append(box);
    }
    box.querySelector('#ErrorText').textContent = message;
    if (!box.open) {
        box.showModal();
    }
}
