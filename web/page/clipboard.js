// Puts a text on the system clipboard: through the asynchronous clipboard where the page may
// use it (a secure context: https or this machine), otherwise, or when that is refused, the
// old way through a selected text field, which works on a plain http page of a school's
// server as well. Answers whether the text got there.

function copyBySelection(text) {
    const field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.left = '-10000px';
    field.style.top = '0';
    const focused = document.activeElement;
    document.body.append(field);
    field.select();
    let copied = false;
    try {
        copied = document.execCommand('copy');
    } catch {
        copied = false;
    }
    field.remove();
    focused?.focus?.({ preventScroll: true });
    return copied;
}

export async function copyText(text) {
    if (window.isSecureContext && navigator.clipboard?.writeText) {
        try {
            await navigator.clipboard.writeText(text);
            return true;
        } catch (error) {
            console.info('clipboard: writing refused, trying the copy command', error);
        }
    }
    return copyBySelection(text);
}

// The picture of a canvas as PNG, where the browser lets a page put pictures there.
export async function copyPicture(canvas) {
    if (!window.isSecureContext || !navigator.clipboard?.write || typeof ClipboardItem !== 'function') {
        return false;
    }
    try {
        const picture = new Promise((resolve, reject) =>
            canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png'));
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': picture })]);
        return true;
    } catch (error) {
        console.info('clipboard: picture not copied', error);
        return false;
    }
}
