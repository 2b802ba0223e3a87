// The keys and presses of the coordinate table's grid: 9 columns, the header row and 5 data
// rows, as the lesson shows it.
#include "core/frontend/gridinput.h"

#include <gtest/gtest.h>

#include <string>

namespace vs {
namespace {

// Columns come first, then rows with the header counted in. Cells are written the same way from
// zero, so the header is row 0 and the data cells run from {0, 1} to {8, 5}.
constexpr GridShape Table{9, 6};

// The parts of a key press that the cases vary. The defaults stand for a bare key that types
// nothing, and the cases fill the fields by position: {Key::Tab, true} is Shift+Tab, {Key::Down,
// false, true} is Ctrl+Down. A new bool placed between the others would silently change what
// existing rows mean.
struct Keys {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    // Kept apart from the key because a key with its own name can type as well: Key::Minus with
    // this flag opens the editor just as Key::Other does.
    bool printable = false;

    // KeyPress has one more flag between alt and printable. It is held at false here, so no case
    // in the tables exercises it.
    KeyPress press() const { return KeyPress{key, shift, control, alt, false, printable}; }
};

// One row of the key tables, filled by position. The name becomes part of the test's name, so it
// must be unique within its suite and made of letters, digits or underscores.
struct GridCase {
    const char* name;
    Keys keys;
    GridCell from;
    // Whether a cell's editor is open, which can change the answer to the same key: Enter gives
    // Open while browsing and Commit while editing.
    bool editing;
    GridTab tab;
    GridAction action;
    // Other actions write {} here, and the test doesn't compare it.
    GridCell to;  // for Move and Commit
    // True for a Commit and for a Move that reaches a different cell. A Move held back by the
    // grid's edge, such as Down from {3, 5}, stays a Move but expects no click.
    bool click;
};

// The two Tab rules under test. They differ for plain Tab outside the editor, which moves under
// this one and is passed on under the other, and for Ctrl+Tab inside the editor, which is Leave
// here and Pass there. Plain Tab inside the editor moves under both.
constexpr GridTab Desktop = GridTab::WalksCells;
constexpr GridTab Browser = GridTab::LeavesOutsideEditor;
// Names for the bare bool, so that a row shows at a glance which mode it tests.
constexpr bool Editing = true;
constexpr bool Browsing = false;

// Empty, but it ties the parameter type to the one test body that both key tables below run
// through.
class GridKeyTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridKeyTest, SaysWhatTheKeyDoes) {
    const GridCase& row = GetParam();
    const GridStep step = gridKey(row.keys.press(), row.from, Table, row.editing, row.tab);
    EXPECT_EQ(step.action, row.action);
    // The target cell means something only for these two actions, so for the rest the test leaves
    // its value open.
    if (row.action == GridAction::Move || row.action == GridAction::Commit) {
        EXPECT_EQ(step.to, row.to);
    }
    // Compared for every action, so a Pass, Open, Cancel or Leave that reported a click would fail
    // too.
    EXPECT_EQ(step.click, row.click);
    // No key may set this flag: a key that opens the editor says so through Open or OpenTyping,
    // and the flag is left to mouse presses.
    EXPECT_FALSE(step.openAfterClick);
}

// Arrows and page keys stop at the edges of the data cells, while Tab walks them in reading order
// and wraps. Counting from {0, 1} as 0, the cell {8, 2} is 17, so Tab goes to 18, which is {0, 3};
// from {8, 5}, number 44, it returns to 0. Ctrl leaves Down unchanged but turns Tab into Leave and
// a character into Pass.
INSTANTIATE_TEST_SUITE_P(
    Browsing, GridKeyTest,
    ::testing::Values(
        GridCase{"DownMovesOneRow",
                 {Key::Down},
                 {0, 1},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {0, 2},
                 true},
        GridCase{"RightMovesOneColumn",
                 {Key::Right},
                 {0, 1},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {1, 1},
                 true},
        GridCase{"UpStopsBelowTheHeader",
                 {Key::Up},
                 {3, 1},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {3, 1},
                 false},
        GridCase{"DownAtTheLastRowStays",
                 {Key::Down},
                 {3, 5},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {3, 5},
                 false},
        GridCase{"LeftAtTheFirstColumnStays",
                 {Key::Left},
                 {0, 4},
                 Browsing,
                 Browser,
                 GridAction::Move,
                 {0, 4},
                 false},
        GridCase{"HomeGoesToTheRowStart",
                 {Key::Home},
                 {5, 4},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {0, 4},
                 true},
        GridCase{"EndGoesToTheRowEnd",
                 {Key::End},
                 {5, 4},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {8, 4},
                 true},
        GridCase{"PageUpGoesToTheFirstDataRow",
                 {Key::PageUp},
                 {2, 5},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {2, 1},
                 true},
        GridCase{"PageDownGoesToTheLastRow",
                 {Key::PageDown},
                 {2, 1},
                 Browsing,
                 Browser,
                 GridAction::Move,
                 {2, 5},
                 true},
        GridCase{"CtrlLeavesTheMovesAsTheyAre",
                 {Key::Down, false, true},
                 {2, 1},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {2, 2},
                 true},
        GridCase{
            "TabGoesRight", {Key::Tab}, {4, 2}, Browsing, Desktop, GridAction::Move, {5, 2}, true},
        GridCase{"TabWrapsToTheNextRow",
                 {Key::Tab},
                 {8, 2},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {0, 3},
                 true},
        GridCase{"TabWrapsToTheFirstDataCell",
                 {Key::Tab},
                 {8, 5},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {0, 1},
                 true},
        GridCase{"BacktabWrapsToTheLastCell",
                 {Key::Tab, true},
                 {0, 1},
                 Browsing,
                 Desktop,
                 GridAction::Move,
                 {8, 5},
                 true},
        GridCase{"CtrlTabLeavesOnTheDesktop",
                 {Key::Tab, false, true},
                 {4, 2},
                 Browsing,
                 Desktop,
                 GridAction::Leave,
                 {},
                 false},
        GridCase{"TabIsTheBrowsersOutsideTheEditor",
                 {Key::Tab},
                 {4, 2},
                 Browsing,
                 Browser,
                 GridAction::Pass,
                 {},
                 false},
        GridCase{"EnterOpensTheEditor",
                 {Key::Enter},
                 {1, 1},
                 Browsing,
                 Desktop,
                 GridAction::Open,
                 {},
                 false},
        GridCase{
            "F2OpensTheEditor", {Key::F2}, {1, 1}, Browsing, Browser, GridAction::Open, {}, false},
        GridCase{"ACharacterOpensTheEditorWithIt",
                 {Key::Other, false, false, false, true},
                 {1, 1},
                 Browsing,
                 Desktop,
                 GridAction::OpenTyping,
                 {},
                 false},
        GridCase{"MinusTypesToo",
                 {Key::Minus, false, false, false, true},
                 {1, 1},
                 Browsing,
                 Browser,
                 GridAction::OpenTyping,
                 {},
                 false},
        GridCase{"CtrlAIsAShortcut",
                 {Key::Other, false, true, false, true},
                 {1, 1},
                 Browsing,
                 Desktop,
                 GridAction::Pass,
                 {},
                 false},
        GridCase{"EscapeIsNotTheGrids",
                 {Key::Escape},
                 {1, 1},
                 Browsing,
                 Desktop,
                 GridAction::Pass,
                 {},
                 false},
        GridCase{"AltIsTheSystems",
                 {Key::Down, false, false, true},
                 {1, 1},
                 Browsing,
                 Desktop,
                 GridAction::Pass,
                 {},
                 false}),
    [](const ::testing::TestParamInfo<GridCase>& row) { return std::string(row.param.name); });

// With the editor open, Left, Home, F2 and characters are passed on, since the text being edited
// needs them, while Up, Down, Page Down and Tab still move between cells. Escape, passed on while
// browsing, becomes Cancel. Up from {1, 1} is still a Move to the same cell rather than a Pass,
// but without a click.
INSTANTIATE_TEST_SUITE_P(
    InTheEditor, GridKeyTest,
    ::testing::Values(
        GridCase{"EnterStoresAndClicks",
                 {Key::Enter},
                 {1, 1},
                 Editing,
                 Desktop,
                 GridAction::Commit,
                 {1, 1},
                 true},
        GridCase{"EnterStoresAndClicksInTheBrowser",
                 {Key::Enter},
                 {4, 3},
                 Editing,
                 Browser,
                 GridAction::Commit,
                 {4, 3},
                 true},
        GridCase{"EscapeBringsTheOldTextBack",
                 {Key::Escape},
                 {1, 1},
                 Editing,
                 Browser,
                 GridAction::Cancel,
                 {},
                 false},
        GridCase{"DownStoresAndMovesOneRow",
                 {Key::Down},
                 {1, 1},
                 Editing,
                 Browser,
                 GridAction::Move,
                 {1, 2},
                 true},
        GridCase{"UpInTheFirstRowStaysWithoutAClick",
                 {Key::Up},
                 {1, 1},
                 Editing,
                 Desktop,
                 GridAction::Move,
                 {1, 1},
                 false},
        GridCase{"PageDownStoresAndMoves",
                 {Key::PageDown},
                 {1, 1},
                 Editing,
                 Desktop,
                 GridAction::Move,
                 {1, 5},
                 true},
        GridCase{"TabStoresAndMoves",
                 {Key::Tab},
                 {1, 1},
                 Editing,
                 Desktop,
                 GridAction::Move,
                 {2, 1},
                 true},
        GridCase{"TabMovesInTheBrowsersEditorToo",
                 {Key::Tab},
                 {8, 1},
                 Editing,
                 Browser,
                 GridAction::Move,
                 {0, 2},
                 true},
        GridCase{"BacktabStoresAndMovesBack",
                 {Key::Tab, true},
                 {1, 1},
                 Editing,
                 Browser,
                 GridAction::Move,
                 {0, 1},
                 true},
        GridCase{"CtrlTabIsTheBrowsers",
                 {Key::Tab, false, true},
                 {1, 1},
                 Editing,
                 Browser,
                 GridAction::Pass,
                 {},
                 false},
        GridCase{"CtrlTabLeavesTheDesktopsGrid",
                 {Key::Tab, false, true},
                 {1, 1},
                 Editing,
                 Desktop,
                 GridAction::Leave,
                 {},
                 false},
        GridCase{
            "LeftIsTheEditors", {Key::Left}, {1, 1}, Editing, Desktop, GridAction::Pass, {}, false},
        GridCase{
            "HomeIsTheEditors", {Key::Home}, {1, 1}, Editing, Browser, GridAction::Pass, {}, false},
        GridCase{"CharactersAreTheEditors",
                 {Key::Other, false, false, false, true},
                 {1, 1},
                 Editing,
                 Desktop,
                 GridAction::Pass,
                 {},
                 false},
        GridCase{
            "F2IsTheEditors", {Key::F2}, {1, 1}, Editing, Desktop, GridAction::Pass, {}, false}),
    [](const ::testing::TestParamInfo<GridCase>& row) { return std::string(row.param.name); });

TEST(GridKeyEdgeTest, AGridWithoutDataCellsTakesNoKey) {
    // A header row alone, no columns at all, and negative counts: in each case there is no data
    // cell that a step could name.
    for (const GridShape shape : {GridShape{9, 1}, GridShape{0, 6}, GridShape{-3, -3}}) {
        // One key each for stepping, wrapping, opening and jumping to the row's end, so that none
        // of these paths answers with a cell that doesn't exist.
        for (const Key key : {Key::Down, Key::Tab, Key::Enter, Key::End}) {
            EXPECT_EQ(gridKey(KeyPress{key}, {0, 1}, shape, false, GridTab::WalksCells).action,
                      GridAction::Pass);
        }
    }
}

// A current cell outside the grid (rows just removed) moves from the nearest data cell.
TEST(GridKeyEdgeTest, ACurrentCellOutsideTheGridMovesFromTheNearestDataCell) {
    // The start is first brought to {8, 5}, the nearest data cell, and Up then gives {8, 4}.
    EXPECT_EQ(gridKey(KeyPress{Key::Up}, {20, 40}, Table, false, GridTab::WalksCells).to,
              (GridCell{8, 4}));
    // The header row counts as outside as well: {-4, 0} becomes {0, 1}, and Tab goes on to {1, 1}.
    EXPECT_EQ(gridKey(KeyPress{Key::Tab}, {-4, 0}, Table, false, GridTab::WalksCells).to,
              (GridCell{1, 1}));
    // One column and two rows leave a single data cell, so Shift+Tab wraps round to the cell it
    // started from.
    EXPECT_EQ(
        gridKey(KeyPress{Key::Tab, true}, {0, 1}, GridShape{1, 2}, true, GridTab::WalksCells).to,
        (GridCell{0, 1}));
}

// One row of the press table. It has no target field because a press that moves always goes to the
// pressed cell itself.
struct PressCase {
    const char* name;
    // May lie outside the grid, as {2, 6} and {-1, 2} do.
    GridCell at;
    bool left;
    GridCell current;
    bool editing;
    GridAction action;
    // Expected only for a left press on the current cell while no editor is open. With the editor
    // already open on that cell, the press leaves the flag unset.
    bool openAfterClick;
};

class GridPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(GridPressTest, ClicksOnDataCellsOnly) {
    const PressCase& row = GetParam();
    // Unlike gridKey, this takes no Tab rule, so presses have one set of answers for both front
    // ends.
    const GridStep step = gridPress(row.at, row.left, row.current, Table, row.editing);
    EXPECT_EQ(step.action, row.action);
    EXPECT_EQ(step.openAfterClick, row.openAfterClick);
    // A press on the current cell is a Move with a click too, whereas a key that ends on its
    // starting cell gives a Move without one.
    if (row.action == GridAction::Move) {
        EXPECT_EQ(step.to, row.at);
        EXPECT_TRUE(step.click) << "every left press on a data cell reads the table back";
    } else {
        // An ignored press must leave no trace: neither a click nor, by the check above, a request
        // to open the editor.
        EXPECT_FALSE(step.click);
    }
}

// The ignored presses probe the limits one at a time: row 0 is the header, row 6 is one past the
// last of the 6 rows, column -1 is left of the first, and the right button is tried on a cell that
// the left one would accept.
INSTANTIATE_TEST_SUITE_P(
    Presses, GridPressTest,
    ::testing::Values(
        PressCase{"OnAnotherDataCell", {2, 3}, true, {0, 1}, false, GridAction::Move, false},
        PressCase{
            "OnTheCurrentCellOpensItsEditor", {2, 3}, true, {2, 3}, false, GridAction::Move, true},
        PressCase{
            "OnTheEditedCellKeepsItsEditor", {2, 3}, true, {2, 3}, true, GridAction::Move, false},
        PressCase{
            "FromTheEditorToAnotherCell", {4, 3}, true, {1, 1}, true, GridAction::Move, false},
        PressCase{"OnTheHeaderRow", {2, 0}, true, {0, 1}, false, GridAction::Ignore, false},
        PressCase{"WithTheRightButton", {2, 3}, false, {0, 1}, false, GridAction::Ignore, false},
        PressCase{"BelowTheLastRow", {2, 6}, true, {0, 1}, false, GridAction::Ignore, false},
        PressCase{"LeftOfTheFirstColumn", {-1, 2}, true, {0, 1}, false, GridAction::Ignore, false}),
    [](const ::testing::TestParamInfo<PressCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vs
