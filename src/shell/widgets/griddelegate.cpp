#include "shell/widgets/griddelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "shell/widgets/qtcolour.h"
#include "shell/widgets/stringgrid.h"

namespace vs {
namespace {

// A dotted rectangle just inside the cell, every other pixel set.
void drawFocusDots(QPainter& painter, const QRect& cell) {
    if (cell.width() < 1 || cell.height() < 1) {
        return;
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int right = cell.right();
    const int bottom = cell.bottom();
    for (int x = cell.left(); x <= right; x += 2) {
        painter.drawPoint(x, cell.top());
        painter.drawPoint(x, bottom);
    }
    for (int y = cell.top(); y <= bottom; y += 2) {
        painter.drawPoint(cell.left(), y);
        painter.drawPoint(right, y);
    }
}

}  // namespace

GridDelegate::GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool fixed = index.row() == 0;
    const StringGrid::CellState state{fixed,
                                      !fixed && option.state.testFlag(QStyle::State_Selected),
                                      !fixed && option.state.testFlag(QStyle::State_HasFocus)};
    const QRect cell = option.rect;
    const QPalette& palette = m_grid->palette();
    painter->save();
    painter->setClipRect(cell);
    QColor background = qColour(fixed ? m_grid->fixedColour() : m_grid->cellColour());
    QColor text = palette.color(QPalette::Active, QPalette::Text);
    if (state.selected) {
        background = palette.color(QPalette::Active, QPalette::Highlight);
        text = palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    painter->fillRect(cell, background);
    painter->setFont(option.font);
    painter->setPen(text);
    painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (m_grid->m_drawCell) {
        painter->save();
        painter->setPen(palette.color(QPalette::Active, QPalette::Text));
        painter->setBrush(background);
        m_grid->m_drawCell(*painter, index.column(), index.row(), cell, state);
        painter->restore();
    }
    if (state.focused) {
        drawFocusDots(*painter, cell);
    }
    painter->restore();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(option.font);
    m_editor = editor;
    m_edited = index;
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& /*index*/) const {
    editor->setGeometry(option.rect);
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_editor) {
        m_editor.clear();
        m_edited = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

// The editor's keys are the grid's rule's or the line edit's own: the item delegate's key
// handling (Tab, Enter, Escape) is the rule's now. Its other events (the focus leaving, which
// stores the text) go to the item delegate as before.
bool GridDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_editor && openEditor() != nullptr) {
        return m_grid->takeKey(*static_cast<QKeyEvent*>(event), true);
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

QWidget* GridDelegate::openEditor() const {
    // While the grid lets go of an editor (its row is being removed), the editor still exists
    // but is no longer the grid's to store or close.
    if (m_editor == nullptr || m_grid->indexWidget(m_edited) != m_editor) {
        return nullptr;
    }
    return m_editor;
}

QModelIndex GridDelegate::editedIndex() const {
    return m_edited;
}

}  // namespace vs
