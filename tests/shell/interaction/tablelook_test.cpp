// The cells' colours in a grabbed grid, and the table copied to the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>

#include "support/lessoncontrols.h"
#include "tablewindow.h"

namespace vs::test {
namespace {

QRgb rgbAt(const QImage& image, QPoint at) {
    return image.pixel(at) & 0xFFFFFFU;
}

class TableLookTest : public TableWindowTest {
protected:
    // A pixel of the cell away from its text and from the focus dots: one pixel inside the
    // bottom-right corner.
    QRgb background(const QImage& image, int column, int row) {
        const QRect rect = grid().visualRect(grid().model()->index(row, column));
        return rgbAt(image, rect.bottomRight() - QPoint(2, 2));
    }
};

TEST_F(TableLookTest, EditableCellsAreYellowOtherDataCellsWhiteTheHeaderGrey) {
    addPointsInARow(2);
    grid().setCurrentCell(6, 0);  // the focus rectangle far from the cells looked at
    grid().clearSelection();
    const QImage image = grid().grab().toImage();
    for (int column = 0; column < TableColumns; ++column) {
        EXPECT_EQ(background(image, column, 0), 0xF0F0F0U) << column;
        for (int row = 1; row < TableRows; ++row) {
            const QRgb want = isEditableCell(column, row) ? 0xFFFFB0U : 0xFFFFFFU;
            EXPECT_EQ(background(image, column, row), want) << column << "," << row;
        }
    }
}

TEST_F(TableLookTest, SelectedCellsShowNoHighlightAndTheFocusRectangleStays) {
    press(1, 2);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(3, 3));
    ASSERT_TRUE(grid().selectionModel()->isSelected(grid().model()->index(3, 2)));
    ASSERT_TRUE(grid().selectionModel()->isSelected(grid().model()->index(2, 3)));
    const QImage image = grid().grab().toImage();
    EXPECT_EQ(background(image, 1, 2), 0xFFFFB0U);
    EXPECT_EQ(background(image, 2, 3), 0xFFFFB0U);
    EXPECT_EQ(background(image, 3, 3), 0xFFFFFFU);
    EXPECT_EQ(background(image, 3, 2), 0xFFFFFFU);
    // The current cell keeps its dotted focus rectangle: every other pixel of its edge.
    const QRect current = grid().visualRect(grid().model()->index(3, 3));
    EXPECT_EQ(rgbAt(image, current.topLeft()), 0x000000U);
    EXPECT_EQ(rgbAt(image, current.topLeft() + QPoint(1, 0)), 0xFFFFFFU);
    EXPECT_EQ(rgbAt(image, current.topLeft() + QPoint(2, 0)), 0x000000U);
    const QRect other = grid().visualRect(grid().model()->index(2, 1));
    EXPECT_EQ(rgbAt(image, other.topLeft()), 0xFFFFB0U);
}

TEST_F(TableLookTest, TheHeaderRowStaysInPlaceWhileTheExtraRowIsScrolledIntoView) {
    addPointsInARow(MaxPoints);
    press(7, 5);
    QTest::keyClick(&grid(), Qt::Key_Down);  // to H' x, below the visible rows
    ASSERT_EQ(grid().currentRow(), 6);
    const QRect h = grid().visualRect(grid().model()->index(6, 7));
    ASSERT_TRUE(grid().viewport()->rect().contains(h));
    QImage image = grid().grab().toImage();
    const QPoint top(grid().columnViewportPosition(1) + 60, 13);  // x column, first row in view
    EXPECT_EQ(rgbAt(image, top), 0xF0F0F0U);
    // Back up to row 1: it comes out from under the header row.
    for (int row = 6; row > 1; --row) {
        QTest::keyClick(&grid(), Qt::Key_Up);
    }
    ASSERT_EQ(grid().currentRow(), 1);
    const QRect a = grid().visualRect(grid().model()->index(1, 7));
    EXPECT_EQ(a.top(), 17);
    image = grid().grab().toImage();
    EXPECT_EQ(rgbAt(image, top), 0xF0F0F0U);
    EXPECT_EQ(rgbAt(image, top + QPoint(0, 17)), 0xFFFFB0U);
}

TEST_F(TableLookTest, CopyPutsTheShownTableOnTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    addPoint(origin + 75, origin + 25);
    addPoint(origin - 50, origin);
    QTest::mouseClick(test::tablePart<QPushButton>(window, "D3"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Punkt\tx\ty\tPunkt\tx\ty\tPunkt\tx\ty\n"
                             "A\t1,5\t-0,5\t\t\t\t\t\t\n"
                             "B\t-1\t0\t\t\t\t\t\t\n"
                             "\t\t\t\t\t\t\t\t\n"
                             "\t\t\tA'\t1,5\t-0,5\t\t\t\n"
                             "\t\t\tB'\t-1\t0\t\t\t\n"));
}

TEST_F(TableLookTest, CopyOfEightPointsHasTheExtraRowAndTypedTextAsShown) {
    addPointsInARow(MaxPoints);
    grid().scrollToBottom();              // the pupil scrolls down to H'
    typeInto(8, 6, QStringLiteral("x"));  // stored by the focus leaving the grid, not read back
    QTest::mouseClick(test::tablePart<QPushButton>(window, "D3"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 8);  // seven rows, each ended by a line break
    EXPECT_EQ(lines[3], QStringLiteral("C\t-1\t-0,5\tH\t4\t-0,5\tE'\t1\t-0,5"));
    EXPECT_EQ(lines[6], QStringLiteral("\t\t\t\t\t\tH'\t4\tx"));
    EXPECT_EQ(lines[7], QString());
}

}  // namespace
}  // namespace vs::test
