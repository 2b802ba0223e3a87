// The coordinate table SG1: a grid of the engine's table cells under a fixed header row, the
// cells where a coordinate may be typed light yellow with bold text (the engine says which: the
// lesson's points, or in practice the image's).
// The grid keeps a current cell. Its keys and presses, in the cell editor too, and the moments
// of its click (B3Click, the table's read-back) are the core's rules (gridKey, gridPress), the
// same as on the desktop: a press on a data cell clicks, on the current cell it also opens the
// editor; the arrow and page keys, Home and End move the current cell and click; typing, Enter
// and F2 open the editor. In the editor every keystroke is reported as it happens
// (cellEdited); Enter stores the text and clicks, Escape brings the old text back, Tab,
// Shift+Tab, Up, Down and the page keys store and move. Tab outside the editor leaves the
// grid, as Tab leaves any grid on a web page (the core's GridTab for the browser).
import { coreKeyPress } from './keymap.js';
import { pageText } from './language.js';

export class TableGrid {
    constructor(design, host) {
        this.name = design.name;
        this.host = host;
        this.columns = host.core.tableColumns();
        this.rows = 0;
        this.current = { column: 0, row: 1 };
        this.editor = null; // { cell, input, before }
        this.box = document.createElement('div');
        this.box.className = 'stringgrid-frame';
        this.table = document.createElement('table');
        this.table.className = 'stringgrid';
        this.table.id = design.name;
        this.table.tabIndex = 0;
        this.table.setAttribute('role', 'grid');
        this.body = document.createElement('tbody');
        this.table.append(this.body);
        this.box.append(this.table);
        this.element = this.table;
        this.container = null;
        this.table.addEventListener('pointerdown', (event) => this.pressed(event));
        this.table.addEventListener('keydown', (event) => this.keyDown(event));
    }

    apply() {}

    cellElement(column, row) {
        return this.body.rows[row]?.cells[column] ?? null;
    }

    // Rows as the engine's table has them, every cell's text from the engine.
    writeAll(lesson) {
        this.setRowCount(lesson.tableRowCount());
        for (let row = 0; row < this.rows; ++row) {
            for (let column = 0; column < this.columns; ++column) {
                this.write(lesson, column, row);
            }
        }
    }

    setRowCount(rows) {
        while (this.body.rows.length > rows) {
            if (this.editor?.cell.row === this.body.rows.length - 1) {
                this.closeEditor();
            }
            this.body.deleteRow(-1);
        }
        while (this.body.rows.length < rows) {
            const row = this.body.rows.length;
            const line = this.body.insertRow();
            line.className = row === 0 ? 'fixed' : '';
            for (let column = 0; column < this.columns; ++column) {
                const cell = line.insertCell();
                cell.id = `${this.name}-${column}-${row}`;
                cell.dataset.column = String(column);
                cell.dataset.row = String(row);
                cell.setAttribute('role', row === 0 ? 'columnheader' : 'gridcell');
                this.markEditable(cell, column, row);
            }
        }
        this.rows = rows;
        if (this.current.row >= rows) {
            this.setCurrent({ column: this.current.column, row: Math.max(rows - 1, 1) });
        }
        this.showCurrent();
    }

    markEditable(cell, column, row) {
        const editable = row > 0 && this.host.lesson.isEditableCell(column, row);
        if (cell.classList.contains('editable') !== editable) {
            cell.classList.toggle('editable', editable);
        }
    }

    // The cells the pupil may type into changed (practice began or ended, a new task).
    refreshLook() {
        for (let row = 1; row < this.rows; ++row) {
            for (let column = 0; column < this.columns; ++column) {
                this.markEditable(this.cellElement(column, row), column, row);
            }
        }
    }

    // The engine's text of one cell; an open editor on it shows the new text too.
    write(lesson, column, row) {
        const cell = this.cellElement(column, row);
        if (!cell) {
            return;
        }
        const text = lesson.tableCell(column, row);
        const editing = this.editor && this.editor.cell.column === column &&
            this.editor.cell.row === row;
        if (editing) {
            if (this.editor.input.value !== text) {
                this.editor.input.value = text;
            }
        } else if (cell.textContent !== text) {
            cell.textContent = text;
        }
    }

    applyChanges(lesson, changes) {
        if (changes.tableRowCount) {
            this.setRowCount(lesson.tableRowCount());
        }
        for (const [column, row] of changes.cells) {
            this.write(lesson, column, row);
        }
    }

    setCurrent(at) {
        this.current = at;
        this.showCurrent();
    }

    showCurrent() {
        const previous = this.body.querySelector('td.current');
        previous?.classList.remove('current');
        previous?.removeAttribute('aria-selected');
        const cell = this.cellElement(this.current.column, this.current.row);
        if (cell) {
            cell.classList.add('current');
            cell.setAttribute('aria-selected', 'true');
            // The current cell has the focus within the grid, for a screen reader as on the
            // desktop.
            this.table.setAttribute('aria-activedescendant', cell.id);
        } else {
            this.table.removeAttribute('aria-activedescendant');
        }
    }

    // The grid's click: the typed text is in its cell, then the engine reads the table back.
    click() {
        this.host.act((lesson) => lesson.B3Click());
    }

    shape() {
        return { columns: this.columns, rows: this.rows };
    }

    pressed(event) {
        const cell = event.target.closest('td');
        if (!cell || event.target === this.editor?.input) {
            return;
        }
        const { core } = this.host;
        const at = { column: Number(cell.dataset.column), row: Number(cell.dataset.row) };
        const step = core.gridPress(at, event.button === 0, this.current, this.shape(),
            this.editor !== null);
        if (step.action === core.GridAction.Ignore) {
            if (event.button === 0) {
                event.preventDefault();
            }
            return;
        }
        event.preventDefault();
        this.storeEditor();
        this.table.focus({ preventScroll: true });
        this.setCurrent(step.to);
        if (step.click) {
            this.click();
        }
        if (step.openAfterClick && !this.editor) {
            this.openEditor(null);
        }
    }

    keyDown(event) {
        if (event.target !== this.table) {
            return; // the editor's keys are taken where they arise (editorKey)
        }
        this.takeKey(event, false);
    }

    // Does what the core's rule says of a key on the grid or in its editor.
    takeKey(event, inEditor) {
        const { core } = this.host;
        const step = core.gridKey(coreKeyPress(core, event), this.current, this.shape(), inEditor,
            core.GridTab.LeavesOutsideEditor);
        switch (step.action) {
            case core.GridAction.Pass:
                return;
            case core.GridAction.Move:
                this.moveTo(step.to, step.click);
                break;
            case core.GridAction.Open:
                this.openEditor(null);
                break;
            case core.GridAction.OpenTyping:
                this.openEditor(event.key);
                break;
            case core.GridAction.Commit:
                this.storeEditor();
                this.table.focus({ preventScroll: true });
                if (step.click) {
                    this.click();
                }
                break;
            case core.GridAction.Cancel: {
                const { cell, before } = this.editor;
                this.closeEditor();
                this.host.act((lesson) => lesson.cellEdited(cell.column, cell.row, before));
                this.table.focus({ preventScroll: true });
                break;
            }
            default:
                break;
        }
        // Taken here: neither the browser nor the grid around the editor acts on it again.
        event.preventDefault();
        event.stopPropagation();
    }

    // The typed text is stored, the cell made current, then the click.
    moveTo(at, click) {
        const inEditor = this.editor !== null;
        this.storeEditor();
        if (inEditor) {
            this.table.focus({ preventScroll: true });
        }
        this.setCurrent(at);
        if (click) {
            this.click();
        }
    }

    // Opens the editor on the current cell: with its text, or with `typed` in place of it.
    openEditor(typed) {
        const cell = this.cellElement(this.current.column, this.current.row);
        if (!cell || this.current.row === 0) {
            return;
        }
        const at = { ...this.current };
        const before = cell.textContent;
        const input = document.createElement('input');
        input.type = 'text';
        input.className = 'cell-editor';
        input.value = typed ?? before;
        input.setAttribute('aria-label', pageText('page.cellEditor', at.column + 1, at.row));
        cell.textContent = '';
        cell.append(input);
        this.editor = { cell: at, input, before };
        input.addEventListener('input', () => this.typed());
        input.addEventListener('keydown', (event) => this.editorKey(event));
        input.addEventListener('blur', () => this.storeEditor());
        input.focus({ preventScroll: true });
        input.setSelectionRange(input.value.length, input.value.length);
        if (typed !== null) {
            this.typed();
        }
    }

    typed() {
        const { cell, input } = this.editor;
        this.host.act((lesson) => lesson.cellEdited(cell.column, cell.row, input.value));
    }

    editorKey(event) {
        this.takeKey(event, true);
    }

    // The typed text becomes the cell's content and the editor closes.
    storeEditor() {
        if (!this.editor) {
            return;
        }
        const { cell, input } = this.editor;
        const text = input.value;
        this.closeEditor();
        this.host.act((lesson) => lesson.cellEdited(cell.column, cell.row, text));
    }

    closeEditor() {
        if (!this.editor) {
            return;
        }
        const { cell, input } = this.editor;
        this.editor = null;
        const element = this.cellElement(cell.column, cell.row);
        input.remove();
        if (element) {
            element.textContent = this.host.lesson.tableCell(cell.column, cell.row);
        }
    }
}

export function createTableGrid(design, host) {
    return new TableGrid(design, host);
}
