#include "shell/widgets/stringgrid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "core/frontend/gridinput.h"
#include "shell/widgets/griddelegate.h"
#include "shell/widgets/keypressof.h"
#include "shell/widgets/qtcolour.h"

namespace vs {
namespace {

// Limits that keep a careless count from allocating millions of cells.
constexpr int MaxRows = 10000;
constexpr int MaxColumns = 256;
constexpr int MaxCellSize = 10000;

bool takesTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
}

Qt::ItemFlags cellFlags(int row) {
    // The header row can be neither current, selected nor edited.
    return row == 0 ? Qt::NoItemFlags
                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// A second view of the grid's cells that shows only the header row, laid over the top of the
// viewport while the data rows are scrolled, so the header stays in place as a fixed row does.
// It takes no part in editing: presses on it do nothing and wheel turns scroll the grid.
class FixedRowView final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

}  // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QTableWidget(std::clamp(std::max(1, rows), 1, MaxRows), std::clamp(columns, 0, MaxColumns),
                   parent),
      m_delegate(new GridDelegate(this)) {
    setItemDelegate(m_delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A press on the current cell opens its editor too (see mousePressEvent).
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    prepareCells(0);
    setUpFixedRow();
    applySizes();
    applyColours();
    if (QTableWidget::rowCount() > 1 && columnCount() > 0) {
        setCurrentCell(1, 0);
    }
}

StringGrid::~StringGrid() = default;

QString StringGrid::Cells(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void StringGrid::setCells(int column, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        return;  // outside the grid
    }
    if (cell->text() != text) {
        cell->setText(text);
    }
    // A program write also replaces what is being typed into the cell.
    const QModelIndex edited = m_delegate->editedIndex();
    if (QWidget* editor = m_delegate->openEditor();
        editor != nullptr && edited.row() == row && edited.column() == column) {
        m_delegate->setEditorData(editor, edited);
    }
}

QPoint StringGrid::editedCell() const {
    const QModelIndex edited = m_delegate->editedIndex();
    if (m_delegate->openEditor() == nullptr || !edited.isValid()) {
        return {-1, -1};
    }
    return {edited.column(), edited.row()};
}

QString StringGrid::editorText() const {
    const auto* line = qobject_cast<const QLineEdit*>(m_delegate->openEditor());
    return line != nullptr ? line->text() : QString();
}

int StringGrid::RowCount() const {
    return QTableWidget::rowCount();
}

void StringGrid::setRowCount(int rows) {
    const int wanted = std::clamp(rows, 1, MaxRows);
    const int before = QTableWidget::rowCount();
    if (wanted == before) {
        return;
    }
    // Removing the row under the open editor hides the editor, and the view then passes the
    // focus on as a Tab would (keyPressEvent below).
    const QScopedValueRollback<bool> changing(m_changingRows, true);
    QTableWidget::setRowCount(wanted);
    prepareCells(before);
    applySizes();
}

int StringGrid::ColCount() const {
    return columnCount();
}

void StringGrid::setDefaultColWidth(int pixels) {
    m_colWidth = std::clamp(pixels, 0, MaxCellSize);
    applySizes();
}

void StringGrid::setDefaultRowHeight(int pixels) {
    m_rowHeight = std::clamp(pixels, 0, MaxCellSize);
    applySizes();
}

void StringGrid::setCellColour(Colour colour) {
    m_cellColour = colour;
    applyColours();
}

void StringGrid::setFixedColour(Colour colour) {
    m_fixedColour = colour;
    applyColours();
}

Colour StringGrid::cellColour() const {
    return m_cellColour;
}

Colour StringGrid::fixedColour() const {
    return m_fixedColour;
}

void StringGrid::setDrawCellHandler(DrawCellHandler handler) {
    m_drawCell = std::move(handler);
    viewport()->update();
}

void StringGrid::prepareCells(int fromRow) {
    const int rows = QTableWidget::rowCount();
    for (int row = std::max(0, fromRow); row < rows; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (item(row, column) == nullptr) {
                auto* cell = new QTableWidgetItem();
                cell->setFlags(cellFlags(row));
                setItem(row, column, cell);
            }
        }
    }
}

void StringGrid::applySizes() {
    // Sections hold the cell plus the grid line to its right or below it.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        const int size = (header == horizontalHeader() ? m_colWidth : m_rowHeight) + 1;
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(size);
        for (int section = 0; section < header->count(); ++section) {
            header->resizeSection(section, size);
        }
    }
}

void StringGrid::applyColours() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, qColour(m_cellColour));
    palette.setColor(QPalette::Window, qColour(m_cellColour));
    setPalette(palette);
    viewport()->update();
}

void StringGrid::setUpFixedRow() {
    auto* view = new FixedRowView(this);
    view->setModel(model());
    // A delegate of its own: a view takes every commit and close its delegate announces as
    // meant for it, and this view has no editor; the grid's editor is the grid's alone.
    view->setItemDelegate(new GridDelegate(this));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setFrameShape(QFrame::NoFrame);
    view->setShowGrid(true);
    view->setGridStyle(Qt::SolidLine);
    view->setWordWrap(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->hide();
    m_fixedRow = view;
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &StringGrid::placeFixedRow);
}

void StringGrid::placeFixedRow() {
    if (m_fixedRow == nullptr) {
        return;
    }
    if (verticalScrollBar()->value() <= 0 || QTableWidget::rowCount() < 1) {
        m_fixedRow->hide();
        return;
    }
    for (int column = 0; column < columnCount(); ++column) {
        m_fixedRow->setColumnWidth(column, columnWidth(column));
    }
    m_fixedRow->setRowHeight(0, rowHeight(0));
    m_fixedRow->setPalette(palette());
    const QRect area = viewport()->geometry();
    m_fixedRow->setGeometry(area.x(), area.y(), area.width(), rowHeight(0));
    m_fixedRow->scrollToTop();
    m_fixedRow->show();
    m_fixedRow->raise();
}

void StringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    placeFixedRow();
}

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    // Scrolled by whole rows: the first row in view lies under the fixed header row, so a data
    // row that ends up there is brought just below it.
    const int top = verticalScrollBar()->value();
    if (index.isValid() && top > 0 && index.row() > 0 && index.row() <= top) {
        verticalScrollBar()->setValue(index.row() - 1);
    }
}

void StringGrid::commitOpenEditor() {
    if (QWidget* editor = m_delegate->openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void StringGrid::cancelOpenEditor() {
    if (QWidget* editor = m_delegate->openEditor()) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

GridCell StringGrid::currentCell() const {
    return {currentColumn(), currentRow()};
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const GridStep step =
        gridPress(index.isValid() ? GridCell{index.column(), index.row()} : GridCell{-1, -1},
                  event->button() == Qt::LeftButton, currentCell(), {columnCount(), RowCount()},
                  m_delegate->openEditor() != nullptr);
    if (step.action != GridAction::Move) {
        event->accept();  // other buttons, the header row and the empty area do nothing
        return;
    }
    const QPersistentModelIndex pressed(index);
    commitOpenEditor();
    QTableWidget::mousePressEvent(event);
    if (step.click) {
        Q_EMIT clicked();
    }
    if (step.openAfterClick && pressed.isValid() && pressed == currentIndex() &&
        m_delegate->openEditor() == nullptr) {
        edit(pressed);
    }
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is an ordinary press.
    mousePressEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // While the editor is open its rule holds, also for a key that reaches the grid itself (the
    // editor left it, or the grid has the focus).
    if (takeKey(*event, m_delegate->openEditor() != nullptr)) {
        return;
    }
    // Alt and the meta key belong to the system; other keys the rule leaves (a character
    // that opens the editor, Ctrl+C, Ctrl+A) are the view's.
    if (event->modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

bool StringGrid::takeKey(QKeyEvent& event, bool inEditor) {
    const GridStep step = gridKey(keyPressOf(event), currentCell(), {columnCount(), RowCount()},
                                  inEditor, GridTab::WalksCells);
    switch (step.action) {
        case GridAction::Pass:
        case GridAction::OpenTyping:  // the view opens the editor and hands it the key
            return false;
        case GridAction::Ignore:
            return true;
        case GridAction::Move:
            moveTo(step.to.column, step.to.row, &event, step.click);
            return true;
        case GridAction::Open:
            // An editor open on the cell already takes the focus instead.
            edit(currentIndex(), EditKeyPressed, &event);
            return true;
        case GridAction::Commit:
            commitOpenEditor();
            if (step.click && !m_changingRows) {
                Q_EMIT clicked();
            }
            return true;
        case GridAction::Cancel:
            cancelOpenEditor();
            return true;
        case GridAction::Leave:
            leave(step.forward);
            return true;
    }
    return false;
}

// Stores the text being typed, then makes the cell current (a key with Shift extends the
// selection as the view's own moves do), then clicks.
void StringGrid::moveTo(int column, int row, const QEvent* event, bool click) {
    const QModelIndex target = model()->index(row, column);
    if (!target.isValid()) {
        return;
    }
    commitOpenEditor();
    const QPersistentModelIndex before(currentIndex());
    selectionModel()->setCurrentIndex(target, selectionCommand(target, event));
    if (click && currentIndex() != before && !m_changingRows) {
        Q_EMIT clicked();
    }
}

void StringGrid::leave(bool forward) {
    QWidget* own = window();
    QWidget* candidate = this;
    // The focus chain is a ring through every widget of the program's windows.
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == this) {
            return;
        }
        if (candidate->window() == own && candidate != own && !isAncestorOf(candidate) &&
            takesTabFocus(candidate)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// The table view's own events count the hidden header sections among the children; these
// count the cells only, as the grid's accessible table does. Raising those events is all the
// table view adds to the item view here, so the item view's handlers are called directly.
void StringGrid::announceCurrentCell() {
    const QModelIndex current = currentIndex();
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row() * columnCount() + current.column());
        QAccessible::updateAccessibility(&event);
    }
}

// The window announces the grid itself as focused once the focus has arrived; the current
// cell, where the focus really is, is announced after that.
void StringGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    if (QAccessible::isActive()) {
        QMetaObject::invokeMethod(this, &StringGrid::announceCurrentCell, Qt::QueuedConnection);
    }
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    announceCurrentCell();
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
}

void StringGrid::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        const auto announce = [this](const QItemSelection& cells, QAccessible::Event type) {
            for (const QModelIndex& cell : cells.indexes()) {
                QAccessibleEvent event(this, type);
                event.setChild(cell.row() * columnCount() + cell.column());
                QAccessible::updateAccessibility(&event);
            }
        };
        announce(selected, QAccessible::SelectionAdd);
        announce(deselected, QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected,  // NOLINT(bugprone-parent-virtual-call)
                                        deselected);
}

}  // namespace vs
