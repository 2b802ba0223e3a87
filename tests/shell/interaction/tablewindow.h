#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "core/table/tableplaces.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/stringgrid.h"
#include "support/activewindow.h"
#include "support/engineprobe.h"
#include "support/lessoncontrols.h"
#include "support/windowmouse.h"

namespace vs::test {

// The lesson window with its table shown ("Tabelle anzeigen" ticked by a click), driven as the
// pupil does: points clicked on the paper, cells clicked, text typed into the grid's editor.
class TableWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(showActive(window));
        QTest::mouseClick(window.control<QCheckBox>("CB7"), Qt::LeftButton);
        ASSERT_TRUE(test::tablePart<Panel>(window, "P18")->isVisible());
        origin = test::sceneOf(window.engine()).Points[0].x;
        ASSERT_EQ(origin, 336);
    }

    Scene& scene() { return test::sceneOf(window.engine()); }
    StringGrid& grid() { return *test::tablePart<StringGrid>(window, "SG1"); }

    // A click on the paper where the stored point (x, y) is drawn.
    void clickPaper(Qt::MouseButton button, int x, int y) {
        const QPoint onPaper(x + window.engine().geometry().XShift, y);
        windowmouse::click(window.windowHandle(), button,
                           window.control<PaintBox>("PaintBox1")->mapTo(&window, onPaper));
    }
    void addPoint(int x, int y) { clickPaper(Qt::LeftButton, x, y); }
    void deletePoint(int k) {
        const PixelPoint p = scene().Points[static_cast<std::size_t>(k)];
        clickPaper(Qt::RightButton, p.x, p.y);
    }
    // Points 1..count in a row below the x axis, one unit apart: (origin + 50k, origin + 25).
    void addPointsInARow(int count) {
        for (int k = 1; k <= count; ++k) {
            addPoint(origin + 50 * k - 200, origin + 25);
        }
    }

    QPoint cellCentre(int column, int row) {
        return grid().visualRect(grid().model()->index(row, column)).center();
    }
    void press(int column, int row) {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                          cellCentre(column, row));
    }
    // The open editor; a closed one may linger hidden until it is deleted.
    QLineEdit* editor() {
        for (QLineEdit* line : grid().viewport()->findChildren<QLineEdit*>()) {
            if (line->isVisible()) {
                return line;
            }
        }
        return nullptr;
    }
    // Makes the cell current with a click (which reads the table back, changing nothing) and
    // types the text: the first key opens the editor, the rest goes into it.
    // Key presses for each character, as a keyboard sends them; also for characters beyond
    // ASCII, which Qt's test keys do not spell.
    static void typeKeys(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(widget, static_cast<char>(ch.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, widget,
                                    static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch),
                                    Qt::NoModifier);
            }
        }
    }

    // A press on the cell that is current already opens its editor; then the text replaces
    // what the editor shows.
    void typeInto(int column, int row, const QString& text) {
        press(column, row);
        ASSERT_EQ(grid().currentColumn(), column);
        ASSERT_EQ(grid().currentRow(), row);
        QLineEdit* line = editor();
        if (line == nullptr) {
            typeKeys(&grid(), text.isEmpty() ? QStringLiteral("x") : text.left(1));
            line = editor();
            ASSERT_NE(line, nullptr);
            QTest::keyClick(line, Qt::Key_Backspace);
        }
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Backspace);
        typeKeys(line, text);
        ASSERT_EQ(line->text(), text);
    }
    // Types into the cell and leaves it with Tab, which reads the table back.
    void enter(int column, int row, const QString& text) {
        typeInto(column, row, text);
        QLineEdit* line = editor();
        ASSERT_NE(line, nullptr);
        QTest::keyClick(line, Qt::Key_Tab);
    }

    std::string cell(int column, int row) { return grid().Cells(column, row).toStdString(); }
    // Letter, x and y of a place, joined by blanks.
    std::string entry(TableCell letter) {
        return cell(letter.column, letter.row) + " " + cell(letter.column + 1, letter.row) + " " +
               cell(letter.column + 2, letter.row);
    }
    // Every data cell, row by row, cells separated by "|".
    std::string dataCells() {
        std::string all;
        for (int row = 1; row < grid().RowCount(); ++row) {
            for (int column = 0; column < grid().ColCount(); ++column) {
                all += cell(column, row) + "|";
            }
            all += "\n";
        }
        return all;
    }

    TFInter window;
    std::int32_t origin = 0;
};

}  // namespace vs::test
