// The table as every frame leaves it: places, the extra row for eight points, typed text that
// is not read back, and no needless writes.
#include <QAbstractItemModel>
#include <QSignalSpy>

#include "shell/widgets/trackbar.h"
#include "support/lessoncontrols.h"
#include "tablewindow.h"

namespace vs::test {
namespace {

using RefreshTest = TableWindowTest;

TEST_F(RefreshTest, EightPointsShowEveryPointAndImageInAnExtraRow) {
    addPointsInARow(MaxPoints);
    ASSERT_EQ(scene().PointCount, 8);
    EXPECT_EQ(grid().RowCount(), 7);
    const char* const letters = "ABCDEFGH";
    for (int k = 1; k <= MaxPoints; ++k) {
        const std::string x = std::to_string(k - 4);
        const std::string letter(1, letters[k - 1]);
        EXPECT_EQ(entry(pointPlace(k)), letter + " " + x + " -0,5") << k;
        EXPECT_EQ(entry(imagePlace(k)), letter + "' " + x + " -0,5") << k;
    }
    EXPECT_EQ(entry({6, 6}), "H' 4 -0,5");
    EXPECT_EQ(entry({0, 6}), "  ");
    EXPECT_EQ(entry({3, 6}), "  ");

    // A move into the extra row reads the eight points back and keeps them.
    press(7, 5);
    QTest::keyClick(&grid(), Qt::Key_Down);
    ASSERT_EQ(grid().currentRow(), 6);
    EXPECT_EQ(scene().PointCount, 8);
    EXPECT_EQ(grid().RowCount(), 7);

    deletePoint(8);
    ASSERT_EQ(scene().PointCount, 7);
    EXPECT_EQ(grid().RowCount(), 6);
    EXPECT_EQ(entry({6, 5}), "G' 3 -0,5");
    EXPECT_EQ(entry({3, 3}), "  ");

    addPoint(origin, origin + 100);
    EXPECT_EQ(grid().RowCount(), 7);
    EXPECT_EQ(entry({6, 6}), "H' 0 -2");
}

TEST_F(RefreshTest, TheExtraRowIsNeverReadBack) {
    addPointsInARow(MaxPoints);
    press(7, 5);
    QTest::keyClick(&grid(), Qt::Key_Down);  // to H' x
    ASSERT_EQ(grid().currentRow(), 6);
    QTest::keyClick(&grid(), '9');
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(scene().Points[8], (PixelPoint{origin + 200, origin + 25}));
    EXPECT_EQ(entry({6, 6}), "H' 4 -0,5");
}

TEST_F(RefreshTest, TheExtraRowGoesAwayUnderAnOpenEditor) {
    addPointsInARow(MaxPoints);
    grid().scrollToBottom();
    typeInto(8, 6, QStringLiteral("1"));
    deletePoint(1);  // the paper takes no focus: the editor is still open when the row goes
    EXPECT_EQ(scene().PointCount, 7);
    EXPECT_EQ(grid().RowCount(), 6);
    EXPECT_EQ(grid().editedCell(), QPoint(-1, -1));
    EXPECT_EQ(entry({0, 1}), "A -2 -0,5");  // the later points moved down one slot
    window.Darstellung();
    QTest::keyClick(&grid(), Qt::Key_Tab);
    EXPECT_EQ(scene().PointCount, 7);
    EXPECT_EQ(entry({6, 5}), "G' 4 -0,5");
}

TEST_F(RefreshTest, TextTypedIntoLetterAndImageCellsIsNeverReadAndVanishes) {
    addPoint(origin + 50, origin - 50);
    enter(0, 1, QStringLiteral("Z"));    // A's letter
    enter(4, 4, QStringLiteral("7"));    // A' x
    enter(8, 5, QStringLiteral("abc"));  // an empty image place
    EXPECT_EQ(scene().PointCount, 1);
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 50, origin - 50}));
    EXPECT_EQ(entry({0, 1}), "A 1 1");
    EXPECT_EQ(entry({3, 4}), "A' 1 1");
    EXPECT_EQ(cell(8, 5), "");
}

TEST_F(RefreshTest, TextStoredWithoutReadBackIsReplacedByTheNextFrame) {
    addPoint(origin + 50, origin - 50);
    // The focus going to another control stores the text and reads nothing back.
    const auto leaveTheTable = [this] {
        window.control<TrackBar>("TB2")->setFocus(Qt::MouseFocusReason);
    };
    typeInto(4, 4, QStringLiteral("7"));
    leaveTheTable();
    ASSERT_TRUE(QTest::qWaitFor([this] { return cell(4, 4) == "7"; }));
    typeInto(1, 1, QStringLiteral("5"));
    leaveTheTable();
    ASSERT_TRUE(QTest::qWaitFor([this] { return cell(1, 1) == "5"; }));
    ASSERT_EQ(scene().Points[1], (PixelPoint{origin + 50, origin - 50}));
    window.control<TrackBar>("TB1")->setValue(50);  // a slider move draws a frame
    EXPECT_EQ(entry({0, 1}), "A 1 1");
    EXPECT_EQ(entry({3, 4}), "A' 2 1");
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 50, origin - 50}));
}

TEST_F(RefreshTest, TheNextFrameReplacesTextStillBeingTyped) {
    addPoint(origin + 50, origin - 50);
    typeInto(1, 1, QStringLiteral("5"));
    QLineEdit* line = editor();
    ASSERT_NE(line, nullptr);
    window.Darstellung();  // a frame drawn while the pupil types, as an animation tick does
    EXPECT_EQ(line->text(), QStringLiteral("1"));
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_EQ(scene().Points[1], (PixelPoint{origin + 50, origin - 50}));
}

TEST_F(RefreshTest, AnotherWriterIsOverwrittenByTheNextFrame) {
    addPoint(origin + 50, origin - 50);
    grid().setCells(1, 1, QStringLiteral("9"));
    grid().setCells(6, 2, QStringLiteral("x"));
    grid().setRowCount(TableRows - 2);  // rows dropped and made anew, empty
    grid().setRowCount(TableRows);
    window.Darstellung();
    EXPECT_EQ(entry({0, 1}), "A 1 1");
    EXPECT_EQ(entry({3, 4}), "A' 1 1");
    EXPECT_EQ(cell(6, 2), "");
}

TEST_F(RefreshTest, TheTableFollowsTheFramesWhileItIsHidden) {
    QTest::mouseClick(window.control<QCheckBox>("CB7"), Qt::LeftButton);
    ASSERT_FALSE(test::tablePart<Panel>(window, "P18")->isVisible());
    addPoint(origin + 50, origin - 50);
    window.control<TrackBar>("TB2")->setValue(-100);
    EXPECT_EQ(entry({0, 1}), "A 1 1");
    EXPECT_EQ(entry({3, 4}), "A' 1 -1");
}

TEST_F(RefreshTest, FramesWriteOnlyTheCellsWhoseTextChanges) {
    addPointsInARow(3);
    QSignalSpy writes(grid().model(), &QAbstractItemModel::dataChanged);
    window.Darstellung();
    EXPECT_EQ(writes.count(), 0);
    window.control<TrackBar>("TB2")->setValue(50);  // only the three y cells of the images change
    EXPECT_EQ(writes.count(), 3);
    const std::string before = dataCells();
    writes.clear();
    for (int tick = 0; tick < 20; ++tick) {
        window.Darstellung();
    }
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(dataCells(), before);
}

}  // namespace
}  // namespace vs::test
