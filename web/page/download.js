// A file the page made, handed to the browser as a download under `name`; the browser saves
// it as it saves any download (into its folder, or asking where).
export function offerDownload(blob, name) {
    const address = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = address;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has taken the file by then; a page kept open a long time keeps no copies.
    setTimeout(() => URL.revokeObjectURL(address), 60000);
}
