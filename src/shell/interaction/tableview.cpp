#include "shell/interaction/tableview.h"

#include <QAbstractItemModel>
#include <QScopedValueRollback>

#include "shell/widgets/stringgrid.h"

namespace vs {
namespace {

// The table's texts are ASCII (digits, sign, comma, letters, apostrophe), so they compare with
// Qt's texts as Latin-1 without building a QString.
QLatin1StringView latin1(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

}  // namespace

TableView::TableView(StringGrid& grid) : m_grid(grid) {
    watchGrid();
}

void TableView::watchGrid() {
    const QAbstractItemModel* model = m_grid.model();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (m_writing) {
                    return;
                }
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                        m_mirror.markStale(column, row);
                    }
                }
            });
    // Rows made anew are empty, whatever the mirror remembers of them.
    const auto rowsChanged = [this](const QModelIndex& /*parent*/, int first, int last) {
        m_mirror.markRowsStale(first, last);
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    const auto allChanged = [this] { m_mirror.markAllStale(); };
    connect(model, &QAbstractItemModel::columnsInserted, this, allChanged);
    connect(model, &QAbstractItemModel::columnsRemoved, this, allChanged);
    connect(model, &QAbstractItemModel::modelReset, this, allChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, allChanged);
}

void TableView::refreshTable(const Scene& scene, const ImagePoints& images, std::int32_t originPx) {
    m_texts.refresh(scene, images, originPx);
    m_grid.setRowCount(m_texts.rowCount());
    markEditedCellIfOutdated();
    const QScopedValueRollback<bool> writing(m_writing, true);
    m_mirror.sync(m_texts, [this](int column, int row, std::string_view text) {
        m_grid.setCells(column, row,
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
}

void TableView::markEditedCellIfOutdated() {
    // Typing has not reached the cell yet; the refresh replaces it like any other text.
    const QPoint edited = m_grid.editedCell();
    if (edited.y() >= 1 && m_grid.editorText() != latin1(m_texts.cell(edited.x(), edited.y()))) {
        m_mirror.markStale(edited.x(), edited.y());
    }
}

QString TableView::shownText() const {
    QString text;
    for (int row = 0; row < m_grid.RowCount(); ++row) {
        for (int column = 0; column < m_grid.ColCount(); ++column) {
            if (column > 0) {
                text += u'\t';
            }
            text += m_grid.Cells(column, row);
        }
        text += u'\n';
    }
    return text;
}

}  // namespace vs
