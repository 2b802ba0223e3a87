#pragma once

#include <QTableWidget>
#include <functional>

#include "core/frontend/gridinput.h"
#include "core/scene/colour.h"

class QPainter;

namespace vs {

class GridDelegate;

// A grid of text cells whose row 0 is the fixed header row (a grid row, not a QHeaderView):
// painted in the fixed colour, neither selectable nor editable. Data cells are editable;
// ranges can be selected. Its keys and presses, in the cell editor too, and the moments of its
// click are the core's rule (gridKey, gridPress): Tab walks the cells, Ctrl+Tab leaves the
// grid, Enter in the editor stores the text and clicks. Cell sizes exclude the one-pixel grid
// lines.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int rows, QWidget* parent = nullptr);
    ~StringGrid() override;

    QString Cells(int column, int row) const;
    // No-op if the text is unchanged; replaces what an open editor on the cell shows.
    void setCells(int column, int row, const QString& text);

    // The cell whose editor is open, as (column, row), and the text the pupil has typed into it
    // so far; (-1, -1) and an empty text while no cell is edited.
    QPoint editedCell() const;
    QString editorText() const;

    int RowCount() const;
    // At least the header row stays.
    void setRowCount(int rows);
    int ColCount() const;

    void setDefaultColWidth(int pixels);
    void setDefaultRowHeight(int pixels);

    // 0xBBGGRR colours of the data cells and of the fixed row; both 0xF0F0F0 unless set.
    void setCellColour(Colour colour);
    void setFixedColour(Colour colour);
    Colour cellColour() const;
    Colour fixedColour() const;

    struct CellState {
        bool fixed;
        bool selected;
        bool focused;
    };
    using DrawCellHandler =
        std::function<void(QPainter&, int column, int row, const QRect&, CellState)>;
    // Runs after the standard painting of each cell, before the focus rectangle.
    void setDrawCellHandler(DrawCellHandler handler);

Q_SIGNALS:
    // A left press on a data cell, the current cell moved by keyboard, or Enter in the cell
    // editor; always after the text being edited has been stored into its cell.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // For assistive technology the grid's children are its cells, row by row, the fixed row
    // first; the focus and selection events name the cell by that place.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    friend class GridDelegate;

    // Tells assistive technology that the current cell has the focus.
    void announceCurrentCell();

    // Does what the core's rule says of a key, on the grid or (`inEditor`) in the open cell
    // editor; false for a key that the rule leaves to Qt.
    bool takeKey(QKeyEvent& event, bool inEditor);
    GridCell currentCell() const;
    void moveTo(int column, int row, const QEvent* event, bool click);
    void cancelOpenEditor();
    // Gives the focus to the next (or previous) control outside the grid.
    void leave(bool forward);

    void prepareCells(int fromRow);
    void applySizes();
    void applyColours();
    void commitOpenEditor();
    void setUpFixedRow();
    void placeFixedRow();

    GridDelegate* m_delegate = nullptr;
    // The header row shown over the top of the viewport while the data rows are scrolled.
    QTableView* m_fixedRow = nullptr;
    DrawCellHandler m_drawCell;
    Colour m_cellColour = clPanelGrey;
    Colour m_fixedColour = clPanelGrey;
    int m_colWidth = 70;
    int m_rowHeight = 16;
    // Rows are being added or removed by the program: a current-cell move this causes is no
    // click of the pupil's.
    bool m_changingRows = false;
};

}  // namespace vs
