// The paper of a practice series in the browser: while the pupil practises, the worksheet
// commands give the series' task sheet and solution sheet instead of the drawing. The core lays
// both sheets out on A4 pages at true scale (the binding's practiceSheetSvgs, its texts
// measured by this page's fonts) and writes each page as an SVG document with the code on it;
// the page only hands them on: a sheet's pages as SVG files, one a page, and both sheets to the
// browser's print (Worksheets), where the pupil prints them or saves them as PDF.
import { offerDownload } from './download.js';
import { pageText } from './language.js';
import { askInDialog } from './pagedialog.js';

export class PracticeSheets {
    // `glyphPainter` answers the painter that measures the sheets' texts (BrowserGlyphPainter).
    constructor(core, lesson, glyphPainter) {
        this.core = core;
        this.lesson = lesson;
        this.glyphPainter = glyphPainter;
    }

    // Whether the worksheet commands give the sheets: while the pupil practises.
    available() {
        return this.lesson.isPractising();
    }

    // The SVG documents of one sheet's pages, in their order; none outside practice.
    pages(solutions) {
        return this.lesson.practiceSheetSvgs(this.glyphPainter(), solutions);
    }

    // The task sheet's pages, then the solution sheet's, as they are printed.
    allPages() {
        return [...this.pages(false), ...this.pages(true)];
    }

    // A page's file, named by the code as the desktop names the sheets' PDF files: the code,
    // for the solutions with a hyphen and the catalogue's practice.sheet.fileSuffix, the page's
    // number added where a sheet has more than one.
    fileName(code, solutions, page, pages) {
        const parts = [code];
        if (solutions) {
            parts.push(this.core.text('practice.sheet.fileSuffix'));
        }
        if (pages > 1) {
            parts.push(String(page + 1));
        }
        return `${parts.join('-')}.svg`;
    }

    // Downloads each page of the task sheet (or the solution sheet) as an SVG file.
    save(solutions) {
        const pages = this.pages(solutions);
        const { code } = JSON.parse(this.lesson.practiceSeriesJson());
        pages.forEach((svg, page) => {
            offerDownload(new Blob([svg], { type: 'image/svg+xml' }),
                this.fileName(code, solutions, page, pages.length));
        });
    }

    // The dialog of Ctrl+S while practising: each sheet as SVG, both as PDF through the print
    // window; with `more` (the touch screen's button) printing besides. Resolves to the choice:
    // 'tasks', 'solutions', 'pdf', 'print', or null.
    ask({ more = false } = {}) {
        const svg = this.core.text('save.type.svg');
        const both = [{ value: 'pdf', label: this.core.text('save.type.pdf') }];
        if (more) {
            both.push({ value: 'print', label: this.core.text('print.action') });
        }
        return askInDialog({
            id: 'SheetsDialog',
            title: this.core.text('practice.sheet.saveTitle'),
            text: pageText('page.sheets.dialogText'),
            groups: [
                { label: this.core.text('practice.sheet.tasks'), choices: [{ value: 'tasks', label: svg }] },
                {
                    label: this.core.text('practice.sheet.solutions'),
                    choices: [{ value: 'solutions', label: svg }],
                },
                { label: pageText('page.sheets.bothGroup'), choices: both },
            ],
            cancel: pageText('page.figure.cancel'),
        });
    }
}
