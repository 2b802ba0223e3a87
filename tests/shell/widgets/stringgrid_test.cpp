#include "shell/widgets/stringgrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <vector>

#include "support/qtwarningrecorder.h"
#include "widgettesthelpers.h"

namespace vs {
namespace {

// The coordinate table as the window sets it up: 9 x 6 cells of 70 x 16, grey, 661 x 105,
// shown in an active window so that focus and editors behave as for the pupil.
class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setDefaultColWidth(70);
        grid.setDefaultRowHeight(16);
        grid.setCellColour(0xF0F0F0);
        grid.setFixedColour(0xF0F0F0);
        grid.resize(661, 105);
        for (int column = 0; column < 9; ++column) {
            grid.setCells(column, 0,
                          column % 3 == 0 ? QStringLiteral("Punkt") : QStringLiteral("x"));
        }
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
        // What the read-back handler sees: the cell it reads at the moment of the click.
        QObject::connect(&grid, &StringGrid::clicked,
                         [this] { readBack.push_back(grid.Cells(watched.x(), watched.y())); });
    }

    QPoint cellCentre(int column, int row) const {
        return grid.visualRect(grid.model()->index(row, column)).center();
    }

    void press(int column, int row) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(column, row));
    }

    QLineEdit* editor() const { return grid.viewport()->findChild<QLineEdit*>(); }

    // The editor the grid holds on its current cell; editor() may still find one it has closed.
    QWidget* heldEditor() const { return grid.indexWidget(grid.currentIndex()); }

    // Opens the editor of the current cell by typing, as the pupil does, and types the rest.
    void type(const QString& text) {
        QTest::keyClick(&grid, text.at(0).toLatin1());
        QLineEdit* line = editor();
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, text.mid(1));
    }

    StringGrid grid{9, 6};
    QPoint watched{1, 1};
    std::vector<QString> readBack;
};

TEST_F(StringGridTest, HasTheDesignedShape) {
    EXPECT_EQ(grid.ColCount(), 9);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_FALSE(grid.horizontalHeader()->isVisible());
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_EQ(grid.frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    // Cells of 70 x 16 with a one-pixel grid line after each.
    const QRect first = grid.visualRect(grid.model()->index(1, 0));
    EXPECT_EQ(first.size(), QSize(70, 16));
    EXPECT_EQ(grid.visualRect(grid.model()->index(2, 1)).topLeft(),
              first.topLeft() + QPoint(71, 17));
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 0);
}

TEST_F(StringGridTest, HeaderRowIsNeitherEditableNorSelectable) {
    const Qt::ItemFlags header = grid.model()->index(0, 4).flags();
    EXPECT_FALSE(header.testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(header.testFlag(Qt::ItemIsSelectable));
    const Qt::ItemFlags data = grid.model()->index(5, 8).flags();
    EXPECT_TRUE(data.testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(data.testFlag(Qt::ItemIsSelectable));
    EXPECT_FALSE(data.testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(StringGridTest, CellsAreAddressedColumnFirst) {
    grid.setCells(4, 2, QStringLiteral("1,5"));
    EXPECT_EQ(grid.Cells(4, 2), QStringLiteral("1,5"));
    EXPECT_EQ(grid.item(2, 4)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(grid.Cells(2, 4), QString());
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Punkt"));
}

TEST_F(StringGridTest, CellsOutsideTheGridAreEmptyAndIgnored) {
    for (const QPoint place : {QPoint(-1, 1), QPoint(9, 1), QPoint(0, 6), QPoint(0, -2147483647),
                               QPoint(2147483647, 2147483647)}) {
        grid.setCells(place.x(), place.y(), QStringLiteral("z"));
        EXPECT_EQ(grid.Cells(place.x(), place.y()), QString());
    }
    EXPECT_EQ(grid.RowCount(), 6);
}

TEST_F(StringGridTest, WritingTheSameTextChangesNothing) {
    grid.setCells(1, 1, QStringLiteral("2"));
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    grid.setCells(1, 1, QStringLiteral("2"));
    EXPECT_EQ(changes.count(), 0);
    grid.setCells(1, 1, QStringLiteral("3"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(StringGridTest, RowCountKeepsTheHeaderRowAndPreparesNewRows) {
    grid.setCells(1, 5, QStringLiteral("gone"));
    grid.setRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Punkt"));
    grid.setRowCount(6);
    EXPECT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Cells(1, 5), QString());
    EXPECT_TRUE(grid.model()->index(5, 1).flags().testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(grid.rowHeight(5), 17);
    grid.setRowCount(2147483647);  // a careless count is limited, never allocated
    EXPECT_GE(grid.RowCount(), 6);
    EXPECT_LE(grid.RowCount(), 10000);
}

TEST_F(StringGridTest, LeftPressOnADataCellRaisesClickedOnce) {
    press(2, 3);
    EXPECT_EQ(readBack.size(), 1U);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 2);
}

TEST_F(StringGridTest, PressesThatAreNoDataClicksRaiseNothing) {
    press(2, 0);  // the header row
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(2, 3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 100));
    EXPECT_TRUE(readBack.empty());
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 0);
}

struct Move {
    const char* name;
    QPoint from;  // column, row
    Qt::Key key;
    QPoint to;
};

class StringGridMoveTest : public StringGridTest, public ::testing::WithParamInterface<Move> {};

TEST_P(StringGridMoveTest, KeyboardMoveRaisesClickedOnlyWhenTheCurrentCellMoves) {
    const Move& row = GetParam();
    grid.setCurrentCell(row.from.y(), row.from.x());
    QTest::keyClick(&grid, row.key);
    EXPECT_EQ(QPoint(grid.currentColumn(), grid.currentRow()), row.to);
    EXPECT_EQ(readBack.size(), row.from == row.to ? 0U : 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StringGridMoveTest,
    ::testing::Values(Move{"DownArrow", {0, 1}, Qt::Key_Down, {0, 2}},
                      Move{"RightArrow", {0, 1}, Qt::Key_Right, {1, 1}},
                      Move{"UpStopsBelowTheHeader", {3, 1}, Qt::Key_Up, {3, 1}},
                      Move{"DownAtTheLastRowStays", {3, 5}, Qt::Key_Down, {3, 5}},
                      Move{"TabGoesRight", {4, 2}, Qt::Key_Tab, {5, 2}},
                      Move{"TabWrapsToTheNextRow", {8, 2}, Qt::Key_Tab, {0, 3}},
                      Move{"TabWrapsToTheFirstDataCell", {8, 5}, Qt::Key_Tab, {0, 1}},
                      Move{"BacktabWrapsToTheLastCell", {0, 1}, Qt::Key_Backtab, {8, 5}},
                      Move{"HomeGoesToTheRowStart", {5, 4}, Qt::Key_Home, {0, 4}},
                      Move{"EndGoesToTheRowEnd", {5, 4}, Qt::Key_End, {8, 4}},
                      Move{"PageUpStopsBelowTheHeader", {2, 5}, Qt::Key_PageUp, {2, 1}}),
    [](const ::testing::TestParamInfo<Move>& row) { return std::string(row.param.name); });

struct EditEnd {
    const char* name;
    int key;  // a key, or one of the presses below on another data cell
    QPoint to;
};
constexpr int PressKey = 0;
constexpr int BarePressKey = -1;

class StringGridEditTest : public StringGridTest, public ::testing::WithParamInterface<EditEnd> {};

TEST_P(StringGridEditTest, TypedTextIsStoredBeforeClickedIsRaised) {
    const EditEnd& row = GetParam();
    grid.setCurrentCell(1, 1);
    type(QStringLiteral("1,234"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(readBack.empty());
    if (row.key == PressKey) {
        press(row.to.x(), row.to.y());
    } else if (row.key == BarePressKey) {
        // A press delivered straight to the grid, before any focus change could store the text.
        const QPoint at = cellCentre(row.to.x(), row.to.y());
        QMouseEvent bare(QEvent::MouseButtonPress, QPointF(at),
                         grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &bare);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::keyClick(editor(), static_cast<Qt::Key>(row.key));
    }
    ASSERT_EQ(readBack.size(), 1U);
    EXPECT_EQ(readBack.front(), QStringLiteral("1,234"));
    EXPECT_EQ(QPoint(grid.currentColumn(), grid.currentRow()), row.to);
    EXPECT_TRUE(test::waitUntil([this] { return editor() == nullptr || !editor()->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Ends, StringGridEditTest,
                         ::testing::Values(EditEnd{"Return", Qt::Key_Return, {1, 1}},
                                           EditEnd{"KeypadEnter", Qt::Key_Enter, {1, 1}},
                                           EditEnd{"Tab", Qt::Key_Tab, {2, 1}},
                                           EditEnd{"Backtab", Qt::Key_Backtab, {0, 1}},
                                           EditEnd{"DownArrow", Qt::Key_Down, {1, 2}},
                                           EditEnd{"PageDown", Qt::Key_PageDown, {1, 5}},
                                           EditEnd{"PressOnAnotherCell", PressKey, {4, 3}},
                                           EditEnd{"BarePressOnAnotherCell", BarePressKey, {4, 3}}),
                         [](const ::testing::TestParamInfo<EditEnd>& row) {
                             return std::string(row.param.name);
                         });

// Enter applies what was typed, as moving to another cell does, and the grid keeps the focus
// on the same cell; Enter there opens the editor again, as F2 does.
TEST_F(StringGridTest, ReturnStoresTheTextClicksAndKeepsTheCell) {
    grid.setCurrentCell(1, 1);
    type(QStringLiteral("7"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("7"));
    EXPECT_EQ(readBack, std::vector<QString>{QStringLiteral("7")});
    EXPECT_EQ(grid.editedCell(), QPoint(-1, -1));
    EXPECT_EQ(QPoint(grid.currentColumn(), grid.currentRow()), QPoint(1, 1));
    EXPECT_TRUE(test::waitUntil([this] { return grid.hasFocus(); }));
    for (const Qt::Key opens : {Qt::Key_Return, Qt::Key_F2}) {
        QTest::keyClick(&grid, opens);
        ASSERT_EQ(grid.editedCell(), QPoint(1, 1)) << opens;
        EXPECT_EQ(grid.editorText(), QStringLiteral("7"));
        QTest::keyClick(heldEditor(), Qt::Key_Escape);
        EXPECT_EQ(grid.editedCell(), QPoint(-1, -1));
    }
    EXPECT_EQ(readBack.size(), 1U) << "opening and cancelling reads nothing back";
}

// While the editor is open its keys hold also where they reach the grid itself: F2, which the
// line edit leaves, changes nothing; Enter with the grid focused applies the text.
TEST_F(StringGridTest, TheEditorsKeysHoldWhereverTheyArrive) {
    grid.setCurrentCell(1, 1);
    type(QStringLiteral("4"));
    const test::QtWarningRecorder recorder;
    QTest::keyClick(heldEditor(), Qt::Key_F2);
    EXPECT_EQ(grid.editedCell(), QPoint(1, 1));
    grid.setFocus();
    ASSERT_TRUE(test::waitUntil([this] { return grid.hasFocus(); }));
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(grid.editedCell(), QPoint(1, 1));
    EXPECT_TRUE(readBack.empty());
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.editedCell(), QPoint(-1, -1));
    EXPECT_EQ(readBack, std::vector<QString>{QStringLiteral("4")});
    EXPECT_EQ(recorder.warnings(), "");
}

TEST_F(StringGridTest, EscapeDiscardsTheTypedText) {
    grid.setCells(1, 1, QStringLiteral("old"));
    grid.setCurrentCell(1, 1);
    type(QStringLiteral("new"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("old"));
}

// The editor announces the end of an edit (Return, Escape, Tab, the focus going elsewhere) to
// the views that share its delegate. Only the grid holds the editor; the header row laid over
// scrolled rows must not be told, or Qt warns that the editor is none of its own.
TEST_F(StringGridTest, TheEndOfAnEditReachesTheGridAlone) {
    grid.setRowCount(40);  // rows to scroll, so that the header row is laid over them
    grid.scrollToBottom();
    const test::QtWarningRecorder recorder;
    grid.setCurrentCell(39, 1);
    type(QStringLiteral("3"));
    QTest::keyClick(heldEditor(), Qt::Key_Return);
    grid.setCurrentCell(38, 2);
    type(QStringLiteral("4"));
    QTest::keyClick(heldEditor(), Qt::Key_Escape);
    grid.setCurrentCell(37, 3);
    type(QStringLiteral("5"));
    QTest::keyClick(heldEditor(), Qt::Key_Tab);
    grid.setCurrentCell(36, 4);
    type(QStringLiteral("6"));
    QWidget elsewhere(grid.window());
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    elsewhere.setFocus();
    EXPECT_TRUE(test::waitUntil([this] { return grid.Cells(4, 36) == QStringLiteral("6"); }));
    EXPECT_EQ(recorder.warnings(), "");
    EXPECT_EQ(grid.Cells(1, 39), QStringLiteral("3"));
    EXPECT_EQ(grid.Cells(2, 38), QString());
    EXPECT_EQ(grid.Cells(3, 37), QStringLiteral("5"));
}

// Removing the row under the open editor makes the grid let go of the editor; hiding it passes
// the focus on, as a Tab would, while the editor still exists. The grid must neither store nor
// close an editor it no longer holds, nor count it as open.
TEST_F(StringGridTest, RemovingTheRowUnderTheEditorLetsGoOfItQuietly) {
    grid.setCurrentCell(5, 2);
    type(QStringLiteral("9"));
    ASSERT_EQ(grid.editedCell(), QPoint(2, 5));
    const test::QtWarningRecorder recorder;
    grid.setRowCount(5);
    EXPECT_EQ(recorder.warnings(), "");
    EXPECT_EQ(grid.editedCell(), QPoint(-1, -1));
    EXPECT_EQ(grid.editorText(), QString());
    EXPECT_TRUE(readBack.empty());
    EXPECT_EQ(grid.RowCount(), 5);
    // The grid goes on editing as before.
    grid.setCurrentCell(4, 2);
    type(QStringLiteral("8"));
    QTest::keyClick(heldEditor(), Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([this] { return grid.Cells(2, 4) == QStringLiteral("8"); }));
    EXPECT_EQ(recorder.warnings(), "");
}

TEST_F(StringGridTest, HandlerThatRewritesTheTableDuringTheClickWins) {
    // The read-back redraws and refreshes every cell, also the one just left.
    QObject::connect(&grid, &StringGrid::clicked,
                     [this] { grid.setCells(1, 1, QStringLiteral("1,24")); });
    grid.setCurrentCell(1, 1);
    type(QStringLiteral("1,234"));
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(readBack, std::vector<QString>{QStringLiteral("1,234")});
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("1,24"));
}

TEST_F(StringGridTest, PressOnTheCurrentCellOpensItsEditorAfterTheClick) {
    grid.setCells(2, 3, QStringLiteral("before"));
    QObject::connect(&grid, &StringGrid::clicked,
                     [this] { grid.setCells(2, 3, QStringLiteral("refreshed")); });
    press(2, 3);
    EXPECT_EQ(editor() != nullptr && editor()->isVisible(), false);
    press(2, 3);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), QStringLiteral("refreshed"));
    EXPECT_EQ(readBack.size(), 2U);
}

TEST_F(StringGridTest, DoubleClickIsTwoPressesAndOpensTheEditor) {
    // Through the window, as the platform delivers it: the second press comes as a double click.
    const QPoint at = grid.viewport()->mapTo(&grid, cellCentre(3, 2));
    QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(readBack.size(), 2U);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 3);
}

TEST_F(StringGridTest, ProgramWriteReplacesTextBeingTyped) {
    grid.setCells(1, 1, QStringLiteral("0,5"));
    grid.setCurrentCell(1, 1);
    type(QStringLiteral("abc"));
    grid.setCells(1, 1, QStringLiteral("0,5"));  // the same stored text: the typing goes anyway
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("0,5"));
    grid.setCells(1, 1, QStringLiteral("2"));
    EXPECT_EQ(editor()->text(), QStringLiteral("2"));
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(readBack, std::vector<QString>{QStringLiteral("2")});
}

TEST_F(StringGridTest, DrawCellHandlerRunsAfterTheStandardPaintingOfEveryCell) {
    struct Call {
        int column;
        int row;
        QRect rect;
        StringGrid::CellState state;
    };
    std::vector<Call> calls;
    grid.setDrawCellHandler([&calls](QPainter& painter, int column, int row, const QRect& rect,
                                     StringGrid::CellState state) {
        calls.push_back({column, row, rect, state});
        if (row == 2 && column == 1) {
            painter.fillRect(rect, QColor(0xFF, 0xFF, 0xB0));
        }
    });
    const QImage image = grid.grab().toImage();
    EXPECT_EQ(calls.size(), 54U);
    for (const Call& call : calls) {
        EXPECT_EQ(call.state.fixed, call.row == 0);
        EXPECT_EQ(call.rect.size(), QSize(70, 16));
        EXPECT_EQ(call.state.focused, call.row == 1 && call.column == 0);
    }
    const QRect painted = grid.visualRect(grid.model()->index(2, 1));
    EXPECT_EQ(test::rgbOf(image, painted.right() - 1, painted.bottom() - 1), 0xFFFFB0U);
    // An empty header cell keeps the fixed colour of the standard painting.
    grid.setCells(8, 0, QString());
    const QImage header = grid.grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(0, 8));
    EXPECT_EQ(test::rgbOf(header, cell.center().x(), cell.center().y()), 0xF0F0F0U);
}

TEST_F(StringGridTest, ColoursAreGivenAsBgr) {
    grid.setCellColour(0x0000FF);
    grid.setFixedColour(0xFF0000);
    grid.clearSelection();
    grid.setCurrentCell(5, 8);
    const QImage image = grid.grab().toImage();
    const QRect header = grid.visualRect(grid.model()->index(0, 2));
    const QRect data = grid.visualRect(grid.model()->index(3, 2));
    EXPECT_EQ(test::rgbOf(image, header.right() - 1, header.bottom() - 1), 0x0000FFU);
    EXPECT_EQ(test::rgbOf(image, data.right() - 1, data.bottom() - 1), 0xFF0000U);
}

}  // namespace
}  // namespace vs
