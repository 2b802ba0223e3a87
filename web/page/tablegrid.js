// The coordinate table SG1: a grid of the engine's table cells under a fixed header row, the
// cells where a coordinate may be typed light yellow with bold text (the core says which).
// The grid keeps a current cell. A press on a data cell, or a move of the current cell by the
// arrow and page keys, Home and End, tells the engine (B3Click), after the text being typed
// has been stored in its cell; a press on the current cell opens its editor, and so do typing,
// Enter and F2. In the editor every keystroke is reported as it happens (cellEdited); Enter
// stores, Escape brings the old text back, Tab and Shift+Tab store and move to the next or
// previous cell, Up and Down store and move. Tab outside the editor leaves the grid, as Tab
// leaves any grid on a web page.
import { pageText } from './language.js';

function moveTarget(key, at, columns, rows) {
    const last = rows - 1;
    switch (key) {
        case 'ArrowLeft':
            return { column: Math.max(at.column - 1, 0), row: at.row };
        case 'ArrowRight':
            return { column: Math.min(at.column + 1, columns - 1), row: at.row };
        case 'ArrowUp':
            return { column: at.column, row: Math.max(at.row - 1, 1) };
        case 'ArrowDown':
            return { column: at.column, row: Math.min(at.row + 1, last) };
        case 'PageUp':
            return { column: at.column, row: 1 };
        case 'PageDown':
            return { column: at.column, row: last };
        case 'Home':
            return { column: 0, row: at.row };
        case 'End':
            return { column: columns - 1, row: at.row };
        default:
            return null;
    }
}

// The next or previous data cell, row by row, round from the last to the first.
function stepAlong(at, columns, rows, forward) {
    const cells = (rows - 1) * columns;
    let place = (at.row - 1) * columns + at.column + (forward ? 1 : -1);
    place = ((place % cells) + cells) % cells;
    return { column: place % columns, row: Math.floor(place / columns) + 1 };
}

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
        const { core } = this.host;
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
                cell.dataset.column = String(column);
                cell.dataset.row = String(row);
                cell.setAttribute('role', row === 0 ? 'columnheader' : 'gridcell');
                if (row > 0 && core.isEditableCell(column, row)) {
                    cell.classList.add('editable');
                }
            }
        }
        this.rows = rows;
        if (this.current.row >= rows) {
            this.setCurrent({ column: this.current.column, row: Math.max(rows - 1, 1) });
        }
        this.showCurrent();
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
        }
    }

    // The grid's click: the typed text is in its cell, then the engine reads the table back.
    click() {
        this.host.act((lesson) => lesson.B3Click());
    }

    moveTo(at) {
        if (at.column === this.current.column && at.row === this.current.row) {
            return;
        }
        this.storeEditor();
        this.setCurrent(at);
        this.click();
    }

    pressed(event) {
        const cell = event.target.closest('td');
        if (event.button !== 0 || !cell || event.target === this.editor?.input) {
            return;
        }
        const at = { column: Number(cell.dataset.column), row: Number(cell.dataset.row) };
        if (at.row === 0) {
            event.preventDefault();
            return;
        }
        const wasCurrent = at.column === this.current.column && at.row === this.current.row;
        event.preventDefault();
        this.storeEditor();
        this.table.focus({ preventScroll: true });
        this.setCurrent(at);
        this.click();
        if (wasCurrent && !this.editor) {
            this.openEditor(null);
        }
    }

    keyDown(event) {
        if (this.editor) {
            return; // the editor's own keys
        }
        if (event.key === 'Tab' || event.altKey || event.metaKey) {
            return;
        }
        const target = event.ctrlKey ? null : moveTarget(event.key, this.current, this.columns, this.rows);
        if (target) {
            event.preventDefault();
            this.moveTo(target);
        } else if (event.key === 'Enter' || event.key === 'F2') {
            event.preventDefault();
            this.openEditor(null);
        } else if (event.key.length === 1 && !event.ctrlKey) {
            event.preventDefault();
            this.openEditor(event.key);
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
        const forward = !event.shiftKey;
        switch (event.key) {
            case 'Enter':
                event.preventDefault();
                this.storeEditor();
                this.table.focus({ preventScroll: true });
                return;
            case 'Escape': {
                event.preventDefault();
                const { cell, before } = this.editor;
                this.closeEditor();
                this.host.act((lesson) => lesson.cellEdited(cell.column, cell.row, before));
                this.table.focus({ preventScroll: true });
                return;
            }
            case 'Tab':
                if (event.ctrlKey || event.altKey || event.metaKey) {
                    return;
                }
                event.preventDefault();
                this.leaveEditorTo(stepAlong(this.current, this.columns, this.rows, forward));
                return;
            case 'ArrowUp':
            case 'ArrowDown':
            case 'PageUp':
            case 'PageDown':
                event.preventDefault();
                this.leaveEditorTo(moveTarget(event.key, this.current, this.columns, this.rows));
                return;
            default:
        }
    }

    leaveEditorTo(at) {
        this.storeEditor();
        this.table.focus({ preventScroll: true });
        if (at.column !== this.current.column || at.row !== this.current.row) {
            this.setCurrent(at);
            this.click();
        }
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
