// Figures as files and links in the browser. The core reads and writes them (the binding's
// writeFigure, figureLink, readFigure, readFigureLink, openFigure); the page only offers them:
// the figure in the address's fragment opens when the page starts and when the fragment
// changes; Ctrl+S offers a file to download or a link on the clipboard, and beside them the
// drawing as a picture in the file types of the desktop's save window (Worksheets); Ctrl+O
// opens the browser's file chooser, and a file dropped on the paper opens as well. On a touch
// screen a button in the title strip opens the same dialog, with printing, copying the picture
// and opening a figure besides, for a tablet without keys. While the pupil practises, the
// dialog offers the series' task and solution sheets instead (PracticeSheets). A figure that
// would replace the pupil's points opens only after a question; a refused one leaves a message
// and the lesson as it was. Nothing of this shows until it is asked for.
import { copyText } from './clipboard.js';
import { offerDownload } from './download.js';
import { showErrorBox } from './errorbox.js';
import { figureCommand } from './keymap.js';
import { pageText } from './language.js';
import { showNotice } from './notice.js';
import { askInDialog, dialogOpen } from './pagedialog.js';
import { pictureKinds } from './worksheets.js';

const carriesFiles = (event) => Boolean(event.dataTransfer?.types?.includes('Files'));

// The desktop's names of the picture file types, by the page's kinds of picture.
const pictureTypeKeys = {
    printPng: 'save.type.png',
    png: 'save.type.screenPng',
    svg: 'save.type.svg',
    pdf: 'save.type.pdf',
};

export class FigureCommands {
    // `worksheets` saves, prints and copies the drawing (Worksheets).
    constructor(lessonWindow, worksheets) {
        this.window = lessonWindow;
        this.worksheets = worksheets;
        this.core = lessonWindow.core;
        this.lesson = lessonWindow.lesson;
        // One figure is read and opened at a time, each after the question before it.
        this.queue = Promise.resolve(false);
        // Openings finished, opened or not (for the browser tests and a developer's console).
        this.openings = 0;
        this.chooser = null;
    }

    // `paper` is the drawing's element, where a dropped file opens.
    install(paper) {
        document.addEventListener('keydown', (event) => this.key(event));
        window.addEventListener('hashchange', () => this.openFromAddress());
        paper.addEventListener('dragover', (event) => {
            if (carriesFiles(event)) {
                event.preventDefault();
                event.dataTransfer.dropEffect = 'copy';
            }
        });
        paper.addEventListener('drop', (event) => {
            const file = event.dataTransfer?.files?.[0];
            if (file) {
                event.preventDefault();
                this.openFile(file);
            }
        });
        // A file dropped beside the paper would make the browser leave the lesson for the file.
        const besidePaper = (event) => carriesFiles(event) && !paper.contains(event.target);
        window.addEventListener('dragover', (event) => {
            if (besidePaper(event)) {
                event.preventDefault();
                event.dataTransfer.dropEffect = 'none';
            }
        });
        window.addEventListener('drop', (event) => {
            if (besidePaper(event)) {
                event.preventDefault();
            }
        });
    }

    key(event) {
        const command = event.defaultPrevented ? null : figureCommand(event);
        if (command === null) {
            return;
        }
        // The browser's own saving and opening of pages stay away from the lesson.
        event.preventDefault();
        if (dialogOpen()) {
            return;
        }
        if (command === 'save') {
            this.offerSave();
        } else {
            this.chooseFile();
        }
    }

    // The figure of the address's fragment, when it has one. Resolves to whether it opened.
    openFromAddress() {
        const link = location.hash.slice(1);
        return link === '' ? Promise.resolve(false) : this.open(() => this.lesson.readFigureLink(link));
    }

    // A file's figure; of a file longer than a figure may be, only so much is read that the
    // core can refuse it. Resolves to whether it opened.
    openFile(file) {
        return this.open(async () => {
            let bytes = null;
            try {
                bytes = new Uint8Array(await file.slice(0, this.core.figureFileLimit() + 1).arrayBuffer());
            } catch (error) {
                console.info('figure file not read:', error);
                return pageText('page.figure.unreadable');
            }
            return this.lesson.readFigure(bytes);
        });
    }

    // `read` reads a figure into the lesson and answers the problem's message, empty for none.
    open(read) {
        const opening = this.queue.then(async () => {
            const problem = await read();
            if (problem !== '') {
                showErrorBox(problem);
                return false;
            }
            if (this.lesson.asksBeforeOpening() && !(await this.replaceAsked())) {
                return false;
            }
            this.window.act((lesson) => lesson.openFigure());
            return true;
        }).finally(() => {
            this.openings += 1;
        });
        this.queue = opening.catch(() => false);
        return opening;
    }

    async replaceAsked() {
        const answer = await askInDialog({
            id: 'FigureQuestion',
            title: pageText('program.name'),
            text: this.core.text('figure.replace.question'),
            choices: [{ value: 'open', label: pageText('page.figure.open') }],
            cancel: pageText('page.figure.cancel'),
            role: 'alertdialog',
        });
        return answer === 'open';
    }

    // The dialog of Ctrl+S: the figure as a file or a link, the drawing as a picture; with
    // `more` (the touch screen's button) also printing, copying the picture and opening a
    // figure.
    async offerSave({ more = false } = {}) {
        if (this.worksheets.sheets.available()) {
            await this.offerSheets({ more });
            return;
        }
        const groups = [
            {
                label: pageText('page.save.figureGroup'),
                choices: [
                    { value: 'file', label: pageText('page.figure.saveFile') },
                    { value: 'link', label: pageText('page.figure.copyLink') },
                ],
            },
            {
                label: pageText('page.save.pictureGroup'),
                choices: pictureKinds.map((kind) => ({
                    value: kind,
                    label: this.core.text(pictureTypeKeys[kind]),
                })),
            },
        ];
        if (more) {
            groups.push({
                label: pageText('page.save.moreGroup'),
                choices: [
                    { value: 'print', label: this.core.text('print.action') },
                    { value: 'copy', label: pageText('page.picture.copy') },
                    { value: 'open', label: this.core.text('figure.open.action') },
                ],
            });
        }
        const answer = await askInDialog({
            id: 'FigureDialog',
            title: pageText('page.figure.dialogTitle'),
            text: pageText('page.figure.dialogText'),
            groups,
            cancel: pageText('page.figure.cancel'),
        });
        if (answer === 'file') {
            this.saveFile();
        } else if (answer === 'link') {
            await this.copyLink();
        } else if (pictureKinds.includes(answer)) {
            await this.worksheets.save(answer);
        } else if (answer === 'print') {
            this.worksheets.print();
        } else if (answer === 'copy') {
            await this.worksheets.copy();
        } else if (answer === 'open') {
            this.chooseFile();
        }
    }

    // The dialog of Ctrl+S while practising: the sheets as SVG files, both as PDF, and with
    // `more` printing them.
    async offerSheets({ more }) {
        const answer = await this.worksheets.sheets.ask({ more });
        if (answer === 'tasks' || answer === 'solutions') {
            this.worksheets.sheets.save(answer === 'solutions');
        } else if (answer === 'pdf') {
            this.worksheets.print(true);
        } else if (answer === 'print') {
            this.worksheets.print();
        }
    }

    // The button in the title strip that opens the dialog above on a touch screen (where the
    // page's style shows it), named as the dialog is.
    addButton(strip) {
        const button = document.createElement('button');
        button.id = 'WorksheetButton';
        button.type = 'button';
        button.className = 'speedbutton control';
        button.setAttribute('aria-label', pageText('page.figure.dialogTitle'));
        button.setAttribute('aria-haspopup', 'dialog');
        button.addEventListener('click', () => {
            if (!dialogOpen()) {
                this.offerSave({ more: true });
            }
        });
        strip.append(button);
        return button;
    }

    // The figure's file as a download.
    saveFile() {
        offerDownload(new Blob([this.lesson.writeFigure()], { type: 'application/json' }),
            `${pageText('program.name')}${this.core.figureFileSuffix()}`);
    }

    // The figure into the address's fragment, without a reload and without a server, and the
    // whole address on the clipboard, with a notice that says so.
    async copyLink() {
        history.replaceState(history.state, '', `#${this.lesson.figureLink()}`);
        const copied = await copyText(location.href);
        showNotice(pageText(copied ? 'page.figure.linkCopied' : 'page.figure.linkNotCopied'));
        return copied;
    }

    // The browser's file chooser, for figure files (JSON).
    chooseFile() {
        if (!this.chooser) {
            const input = document.createElement('input');
            input.type = 'file';
            input.accept = '.json,application/json';
            input.hidden = true;
            input.setAttribute('aria-label', pageText('page.figure.open'));
            input.addEventListener('change', () => {
                const file = input.files?.[0];
                // Cleared, so that choosing the same file again opens it again.
                input.value = '';
                if (file) {
                    this.openFile(file);
                }
            });
            document.body.append(input);
            this.chooser = input;
        }
        this.chooser.click();
    }
}
