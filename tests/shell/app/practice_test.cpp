// Practice in the desktop window: the button in the title strip, the practice column built from
// the model in the control column's place, Ctrl+U from any control (the code field's own Ctrl+U
// included), Escape where no control takes it, the sliders' grid steps, the table's cells to
// type into, and what a screen reader is told at once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/practice/seriescode.h"
#include "core/table/tableplaces.h"
#include "shell/access/announcer.h"
#include "shell/app/desktopwindow.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "support/lessoncontrols.h"

namespace vs {
namespace {

using test::isShown;
using test::waitUntil;

class PracticeWindowTest : public test::DesktopWindowTest {
protected:
    void open(std::optional<TaskKind> kind) {
        window.engine().openSeries(writeSeriesCode({kind, 1, 5, 11}));
        window.Darstellung();  // brings the engine's changes to the widgets
    }
    const PracticeTask& task() { return window.engine().practiceSeries()->task(); }
    QString memo(std::string_view name) {
        return window.control<QPlainTextEdit>(name)->toPlainText();
    }
};

TEST_F(PracticeWindowTest, TheButtonSwapsTheColumnsAndBuildsThePracticeControls) {
    auto* button = window.control<QPushButton>("D4");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Üben"));
    EXPECT_EQ(window.control("P33"), nullptr) << "nothing of practice is built in the lesson";
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return isShown(window, "P33"); }));
    EXPECT_FALSE(isShown(window, "P17"));
    EXPECT_EQ(button->text(), QStringLiteral("Zur Lektion"));
    EXPECT_EQ(window.control("P33")->geometry(), window.control("P17")->geometry());
    EXPECT_EQ(memo("M3").toStdString(), window.engine().practiceSeries()->statement());
    for (const char* shown :
         {"L21", "L26", "D5", "D6", "E5", "D7", "Co4", "Co5", "Co6", "D8", "M4"}) {
        EXPECT_TRUE(isShown(window, shown)) << shown;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return isShown(window, "P17"); }));
    EXPECT_FALSE(isShown(window, "P33"));
}

TEST_F(PracticeWindowTest, CtrlUFromTheCodeFieldAndEscapeFromAButton) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(window.engine().isPractising());
    auto* code = window.control<QLineEdit>("E5");
    focus(code);
    QTest::keyClicks(code, QStringLiteral("ab"));
    type(Qt::Key_U, Qt::ControlModifier);
    EXPECT_FALSE(window.engine().isPractising());
    EXPECT_EQ(code->text(), QStringLiteral("ab")) << "the field's own Ctrl+U empties nothing";
    type(Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(window.engine().isPractising());
    focus(window.control<QPushButton>("D5"));
    type(Qt::Key_Escape);
    EXPECT_FALSE(window.engine().isPractising());
    EXPECT_TRUE(isShown(window, "P17"));
}

// The grid's editor takes its own Escape: the typing goes, the pupil stays in practice.
TEST_F(PracticeWindowTest, EscapeInTheTablesEditorIsTheEditors) {
    open(TaskKind::ComputeCoordinates);
    auto* grid = test::tablePart<StringGrid>(window, "SG1");
    ASSERT_TRUE(waitUntil([grid] { return grid->isVisible(); }));
    const TableCell image = imagePlace(1);
    const QRect cell = grid->visualRect(grid->model()->index(image.row, image.column + 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    type(Qt::Key_5);
    type(Qt::Key_Escape);
    EXPECT_TRUE(window.engine().isPractising());
    EXPECT_EQ(grid->Cells(image.column + 1, image.row), QString());
    // Its cells to type into are the image's, painted yellow; the figure's are white.
    const QImage picture = grid->grab().toImage();
    const auto colour = [&](int column, int row) {
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        return picture.pixel(r.bottomRight() - QPoint(2, 2)) & 0xFFFFFFU;
    };
    EXPECT_EQ(colour(image.column + 1, image.row), 0xFFFFB0U);
    EXPECT_EQ(colour(1, 1), 0xFFFFFFU);
}

TEST_F(PracticeWindowTest, TheSlidersStepByTheTasksGrid) {
    open(TaskKind::FindShift);
    auto* slider = window.control<TrackBar>("TB9");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->singleStep(), 50);
    focus(slider);
    type(Qt::Key_Right);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(window.control<QLabel>("L23")->text(), QStringLiteral("1"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 1.0) << "read in units";
}

// The engine's announcement is a notification named by its text, shown anew with each text.
TEST_F(PracticeWindowTest, AnnouncementsAreNotificationsWithTheEnginesText) {
    open(TaskKind::DrawImage);
    auto* announcer = window.findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_TRUE(announcer->isVisible());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), window.engine().announcement());
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(),
              "Aufgabe 1 von 5: " + window.engine().practiceSeries()->statement());
    QTest::mouseClick(window.control<QPushButton>("D5"), Qt::LeftButton);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Du hast noch keinen Punkt gesetzt."));
    EXPECT_EQ(memo("M4"), QStringLiteral("Du hast noch keinen Punkt gesetzt."));
    EXPECT_EQ(announcer->size(), QSize(1, 1)) << "it takes no room";
    EXPECT_TRUE(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
}  // namespace vs
