/*
 * Decides what a key or mouse press does to a string grid and returns it as a GridStep. No state
 * is kept here: the caller passes the current cell and whether its editor is open, then carries
 * out the step. gridKey rules out platform keys and empty grids first, then hands Tab and the open
 * editor's keys to their own helpers, which share moveTarget, stepAlong and moveTo for target and
 * click.
 */
#include "core/frontend/gridinput.h"

#include <algorithm>
#include <optional>

namespace vs {
namespace {

// Without a column and a data row, the clamps below would get an inverted range and stepAlong
// would divide by zero.
bool hasDataCells(GridShape shape) {
    return shape.columns > 0 && shape.rows > 1;
}

// The cell a navigation key moves to; nullopt for any other key.
std::optional<GridCell> moveTarget(Key key, GridCell at, GridShape shape) {
    const int lastColumn = shape.columns - 1;
    const int lastRow = shape.rows - 1;
    const int column = std::clamp(at.column, 0, lastColumn);
    const int row = std::clamp(at.row, 1, lastRow);
    switch (key) {
        case Key::Left:
            return GridCell{std::max(column - 1, 0), row};
        case Key::Right:
            return GridCell{std::min(column + 1, lastColumn), row};
        case Key::Up:
            return GridCell{column, std::max(row - 1, 1)};
        case Key::Down:
            return GridCell{column, std::min(row + 1, lastRow)};
        case Key::PageUp:
            return GridCell{column, 1};
        case Key::PageDown:
            return GridCell{column, lastRow};
        case Key::Home:
            return GridCell{0, row};
        case Key::End:
            return GridCell{lastColumn, row};
        default:
            return std::nullopt;
    }
}

// The next or previous data cell, row by row, round from the last to the first.
GridCell stepAlong(GridCell at, GridShape shape, bool forward) {
    // Cells are numbered from 0 at the first data cell, in long long so the product cannot
    // overflow. With 3 columns and 4 rows there are 9: forward from column 2, row 3 gives 9,
    // wrapping to 0, the first cell; back from there gives -1, which the added cells turn into 8.
    const long long columns = shape.columns;
    const long long cells = (static_cast<long long>(shape.rows) - 1) * columns;
    const int column = std::clamp(at.column, 0, shape.columns - 1);
    const int row = std::clamp(at.row, 1, shape.rows - 1);
    long long place = (row - 1) * columns + column + (forward ? 1 : -1);
    place = ((place % cells) + cells) % cells;
    return {static_cast<int>(place % columns), static_cast<int>(place / columns) + 1};
}

GridStep moveTo(GridCell to, GridCell current) {
    GridStep step;
    step.action = GridAction::Move;
    step.to = to;
    // A move stopped at the edge is still a Move, storing the editor's text, but does not click.
    step.click = to != current;
    return step;
}

GridStep simple(GridAction action) {
    GridStep step;
    step.action = action;
    return step;
}

GridStep tabKey(const KeyPress& key, GridCell current, GridShape shape, bool editing, GridTab tab) {
    const bool forward = !key.shift;
    if (tab == GridTab::LeavesOutsideEditor) {
        return editing && !key.control ? moveTo(stepAlong(current, shape, forward), current)
                                       : simple(GridAction::Pass);
    }
    if (key.control) {
        GridStep step = simple(GridAction::Leave);
        step.forward = forward;
        return step;
    }
    return moveTo(stepAlong(current, shape, forward), current);
}

GridStep editorKey(const KeyPress& key, GridCell current, GridShape shape) {
    switch (key.key) {
        case Key::Enter: {
            GridStep step = simple(GridAction::Commit);
            step.to = current;
            // Enter clicks although the cell stays, which moveTo would not do.
            step.click = true;
            return step;
        }
        case Key::Escape:
            return simple(GridAction::Cancel);
        case Key::Up:
        case Key::Down:
        case Key::PageUp:
        case Key::PageDown:
            // moveTarget must return a cell for each key listed here, as the result is
            // dereferenced unchecked.
            return moveTo(*moveTarget(key.key, current, shape), current);
        default:
            return simple(GridAction::Pass);
    }
}

}  // namespace

GridStep gridKey(const KeyPress& key, GridCell current, GridShape shape, bool editing,
                 GridTab tab) {
    if (key.alt || key.meta || !hasDataCells(shape)) {
        return simple(GridAction::Pass);
    }
    if (key.key == Key::Tab) {
        return tabKey(key, current, shape, editing, tab);
    }
    if (editing) {
        return editorKey(key, current, shape);
    }
    if (const std::optional<GridCell> to = moveTarget(key.key, current, shape)) {
        return moveTo(*to, current);
    }
    if (key.key == Key::Enter || key.key == Key::F2) {
        return simple(GridAction::Open);
    }
    // Ctrl is tested only here, after the moves, so Ctrl+Left still moves while Ctrl with a
    // character passes.
    if (key.printable && !key.control) {
        return simple(GridAction::OpenTyping);
    }
    return simple(GridAction::Pass);
}

GridStep gridPress(GridCell at, bool leftButton, GridCell current, GridShape shape, bool editing) {
    // These bounds also reject every press on a grid without data cells.
    if (!leftButton || at.row < 1 || at.row >= shape.rows || at.column < 0 ||
        at.column >= shape.columns) {
        return simple(GridAction::Ignore);
    }
    GridStep step = simple(GridAction::Move);
    step.to = at;
    step.click = true;
    step.openAfterClick = at == current && !editing;
    return step;
}

}  // namespace vs
