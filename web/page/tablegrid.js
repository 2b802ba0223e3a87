// The coordinate table's cells, shaped by the core: its columns and rows, the header row, and
// the light yellow cells with bold text where a coordinate may be typed. The texts come later.

export function buildTableGrid(table, core) {
    const columns = core.tableColumns();
    const rows = core.tableRows();
    const body = document.createElement('tbody');
    for (let row = 0; row < rows; ++row) {
        const line = document.createElement('tr');
        if (row === 0) {
            line.className = 'fixed';
        }
        for (let column = 0; column < columns; ++column) {
            const cell = document.createElement('td');
            cell.dataset.column = String(column);
            cell.dataset.row = String(row);
            if (row > 0 && core.isEditableCell(column, row)) {
                cell.className = 'editable';
            }
            line.append(cell);
        }
        body.append(line);
    }
    table.replaceChildren(body);
}
