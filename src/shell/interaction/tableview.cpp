#include "shell/interaction/tableview.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QScopedValueRollback>

#include "core/engine/lessonengine.h"
#include "shell/widgets/appstyle.h"
#include "shell/widgets/stringgrid.h"

namespace vs {
namespace {

// Light yellow: the cells the pupil may type into.
constexpr Colour EditableCellColour = 0xB0FFFF;

}  // namespace

TableView::TableView(StringGrid& grid, LessonEngine& engine) : m_grid(grid), m_engine(engine) {
    m_grid.setDrawCellHandler(
        [this](QPainter& canvas, int column, int row, const QRect& rect,
               StringGrid::CellState /*state*/) { SG1DrawCell(canvas, column, row, rect); });
    writeAll();
    watchGrid();
}

// What the grid stores from its editor is the pupil's typing.
void TableView::watchGrid() {
    connect(m_grid.model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (m_writing) {
                    return;
                }
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                        m_engine.cellEdited(column, row, m_grid.Cells(column, row).toStdString());
                    }
                }
            });
}

void TableView::reportOpenEditor() {
    const QPoint edited = m_grid.editedCell();
    if (edited.y() >= 1) {
        m_engine.cellEdited(edited.x(), edited.y(), m_grid.editorText().toStdString());
    }
}

void TableView::writeAll() {
    const QScopedValueRollback<bool> writing(m_writing, true);
    m_grid.setRowCount(m_engine.table().rowCount());
    for (int row = 0; row < m_engine.table().rowCount(); ++row) {
        for (int column = 0; column < m_grid.ColCount(); ++column) {
            write(column, row);
        }
    }
}

void TableView::apply(const EngineChanges& changes) {
    const QScopedValueRollback<bool> writing(m_writing, true);
    if (changes.tableLook) {
        m_grid.viewport()->update();  // which cells the pupil types into
    }
    if (changes.tableRowCount) {
        m_grid.setRowCount(m_engine.table().rowCount());
    }
    for (const TableCell cell : changes.cells) {
        if (cell.row < m_grid.RowCount()) {
            write(cell.column, cell.row);
        }
    }
}

void TableView::write(int column, int row) {
    m_grid.setCells(column, row, m_texts.text(m_engine.table().cell(column, row)));
}

// Paints over the grid's standard look of every data cell: white, or light yellow with bold
// text where the engine says a coordinate may be typed (the lesson's points, or in practice the
// image's), so no data cell shows the selection colour. The header
// row keeps the standard look; the focus rectangle comes after this.
void TableView::SG1DrawCell(QPainter& canvas, int column, int row, const QRect& rect) const {
    if (row == 0) {
        return;
    }
    const bool editable = m_engine.isEditableCell(column, row);
    const QColor brush = qColour(editable ? EditableCellColour : clWhite);
    QFont font = canvas.font();
    font.setBold(editable);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
    canvas.fillRect(rect, brush);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    m_grid.Cells(column, row));
    canvas.setPen(QPen(brush, 1));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    canvas.restore();
}

}  // namespace vs
