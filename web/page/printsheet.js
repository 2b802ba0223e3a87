// The sheet the browser prints: the drawing alone, as the vectors and texts of its SVG
// document, at its true size in millimetres (the document's own width and height), in the
// middle of the paper. The page's print style hides everything else. As a PDF the page is the
// drawing's size, as the desktop writes a PDF. Pages of paper (practice's sheets, each page an
// SVG document of A4) print one on each page of that size. The sheet stands on the page only
// while the browser prints; the page holds nothing of it otherwise.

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

function parsedSvg(svgText) {
    const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
    const svg = parsed.documentElement;
    return svg.localName !== 'svg' || parsed.querySelector('parsererror') ? null : svg;
}

// Puts `content` on the page as the sheet, in place of one standing there, with its page rule.
function placeSheet(className, content, rule) {
    clearSheet();
    const sheet = document.createElement('div');
    sheet.id = sheetId;
    sheet.className = className;
    sheet.append(...content);
    const style = document.createElement('style');
    style.id = pageStyleId;
    style.textContent = rule;
    document.head.append(style);
    document.body.append(sheet);
    return true;
}

// Puts the sheet of `svgText` on the page, in place of one standing there.
export function prepareSheet(svgText, { drawingSized = false } = {}) {
    const svg = parsedSvg(svgText);
    if (svg === null) {
        clearSheet();
        return false;
    }
    return placeSheet(drawingSized ? 'drawing-sized' : '', [document.importNode(svg, true)],
        pageRule(svg, drawingSized));
}

// Puts pages of paper on the page, each SVG document of `svgTexts` on a printed page of the
// first one's size.
export function preparePages(svgTexts) {
    const pages = svgTexts.map(parsedSvg);
    if (pages.length === 0 || pages.includes(null)) {
        clearSheet();
        return false;
    }
    const content = pages.map((svg) => {
        const page = document.createElement('div');
        page.append(document.importNode(svg, true));
        return page;
    });
    return placeSheet('pages', content, pageRule(pages[0], true));
}

export function clearSheet() {
    document.getElementById(sheetId)?.remove();
    document.getElementById(pageStyleId)?.remove();
}

export function sheetPrepared() {
    return document.getElementById(sheetId) !== null;
}
