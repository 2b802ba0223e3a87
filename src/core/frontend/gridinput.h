#pragma once

#include <cstdint>

#include "core/frontend/keypress.h"

namespace vs {

// A cell of a string grid whose row 0 is the fixed header row, column first.
struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// What a key or a press asks of the grid.
enum class GridAction : std::uint8_t {
    Pass,        // not the grid's: the platform's (the editor's own keys, shortcuts)
    Ignore,      // the grid's, and it does nothing (a press on the header row)
    Move,        // store the open editor's text, make `to` current; then the click, if any
    Open,        // open the current cell's editor on its text
    OpenTyping,  // open the current cell's editor with the key's character in place of its text
    Commit,      // store the open editor's text, close it, keep the cell; then the click
    Cancel,      // close the open editor, its cell keeping the text it had before
    Leave,       // leave the grid for the next (or, not `forward`, the previous) control
};

struct GridStep {
    GridAction action = GridAction::Pass;
    GridCell to;
    // The grid's click (the read-back) fires after the action, the typed text stored by then.
    bool click = false;
    // A press on the current cell: its editor opens after the click, unless one is open.
    bool openAfterClick = false;
    bool forward = true;  // for Leave
};

// How the Tab key works where the platform has its own rule for it. On the desktop Tab walks
// the cells and Ctrl+Tab leaves the grid; a browser keeps Ctrl+Tab for itself, so there Tab
// outside the editor leaves the grid, as Tab leaves any grid on a web page.
enum class GridTab : std::uint8_t { WalksCells, LeavesOutsideEditor };

struct GridShape {
    int columns = 0;
    int rows = 0;  // the header row included
};

// A key on the grid, its editor open on the current cell or not.
//
// Outside the editor: the arrows move the current cell one cell (never onto the header row),
// PageUp and PageDown to the first and last data row, Home and End to the row's first and last
// cell, Tab and Shift+Tab to the next and previous data cell row by row, round from the last
// to the first (see GridTab); the click fires when the current cell really moved. Enter and F2
// open the editor; a character opens it with that character.
//
// In the editor: Enter stores the text and clicks, exactly as moving to another cell does
// (the pupil expects Enter to apply what was typed); Escape brings the old text back; Tab,
// Shift+Tab, Up, Down and the page keys store the text and move as above. The other keys are
// the editor's.
//
// Alt and the meta key make every key the platform's; Ctrl leaves the moves as they are.
GridStep gridKey(const KeyPress& key, GridCell current, GridShape shape, bool editing, GridTab tab);

// A press of a mouse button (left or not) on cell `at`: a left press on a data cell stores the
// open editor's text, makes the cell current and clicks, also on the current cell, whose
// editor then opens (unless one is open); any other press does nothing.
GridStep gridPress(GridCell at, bool leftButton, GridCell current, GridShape shape, bool editing);

}  // namespace vs
