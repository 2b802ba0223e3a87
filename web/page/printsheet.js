// The sheet the browser prints: the drawing alone, as the vectors and texts of its SVG
// document, at its true size in millimetres (the document's own width and height), in the
// middle of the paper. The page's print style hides everything else. As a PDF the page is the
// drawing's size, as the desktop writes a PDF. The sheet stands on the page only while the
// browser prints; the page holds nothing of it otherwise.

const sheetId = 'PrintSheet';
const pageStyleId = 'PrintPage';

// The paper: any the print window offers, without the browser's margins (and so without its
// header and footer lines), the drawing centred on it; or, for a PDF, a page of the drawing's
// size.
function pageRule(svg, drawingSized) {
    if (!drawingSized) {
        return '@page { margin: 0; }';
    }
    const width = svg.getAttribute('width');
    const height = svg.getAttribute('height');
    return `@page { size: ${width} ${height}; margin: 0; }`;
}

// Puts the sheet of `svgText` on the page, in place of one standing there.
export function prepareSheet(svgText, { drawingSized = false } = {}) {
    clearSheet();
    const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
    const svg = parsed.documentElement;
    if (svg.localName !== 'svg' || parsed.querySelector('parsererror')) {
        return false;
    }
    const sheet = document.createElement('div');
    sheet.id = sheetId;
    sheet.classList.toggle('drawing-sized', drawingSized);
    sheet.append(document.importNode(svg, true));
    const style = document.createElement('style');
    style.id = pageStyleId;
    style.textContent = pageRule(svg, drawingSized);
    document.head.append(style);
    document.body.append(sheet);
    return true;
}

export function clearSheet() {
    document.getElementById(sheetId)?.remove();
    document.getElementById(pageStyleId)?.remove();
}

export function sheetPrepared() {
    return document.getElementById(sheetId) !== null;
}
