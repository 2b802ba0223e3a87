// The window as a pupil first sees it, and what a maximize and restore keep and drop.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <string_view>

#include "core/lesson/lessoninterpreter.h"
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    TFInter window;
};

TEST_F(WindowTest, ShowsTheLessonAfterStart) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Affine Bewegung: Verschiebung"));
    EXPECT_EQ(window.P14->caption(), QStringLiteral("Verschiebung"));
    EXPECT_EQ(window.L2->text(), QStringLiteral("Horizontal"));
    EXPECT_EQ(window.L3->text(), QStringLiteral("Vertikal"));
    EXPECT_EQ(window.L7->text(), QStringLiteral("0"));
    EXPECT_EQ(window.L8->text(), QStringLiteral("0"));
    for (const TrackBar* bar : {window.TB1, window.TB2}) {
        EXPECT_EQ(bar->Min(), -400);
        EXPECT_EQ(bar->Max(), 400);
        EXPECT_EQ(bar->Position(), 0);
        EXPECT_EQ(bar->tickInterval(), 25);
    }
    EXPECT_EQ(window.CB1->text(), QStringLiteral("senkrechte Vers."));
    EXPECT_EQ(window.CB2->text(), QStringLiteral("Hilfslinien"));
    EXPECT_TRUE(window.CB2->isChecked());
    EXPECT_FALSE(window.CB1->isChecked());
    EXPECT_FALSE(window.CB7->isChecked());
    EXPECT_FALSE(window.P18->isVisible());
    EXPECT_EQ(window.D2->text(), QStringLiteral("Simulation"));
    EXPECT_EQ(window.helpContext(), 304);
    EXPECT_EQ(window.M2->toPlainText(),
              QStringLiteral("Mit der linken Maustaste maximal acht Punkte anklicken\n"
                             "An den Rollbalken horizontale und vertikale Verschiebung einstellen\n"
                             "Punktposition durch linken Mausklick und Mausbewegung verändern\n"
                             "Mit rechtem Maustastenklick Punkt wieder löschen"));
    const std::array<const char*, 9> headers = {"Punkt", "x",     "y", "Punkt", "x",
                                                "y",     "Punkt", "x", "y"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(window.SG1->Cells(column, 0), QString::fromLatin1(headers[column])) << column;
    }
    EXPECT_EQ(window.SG1->RowCount(), 6);
    EXPECT_TRUE(window.scene().ShowAxes);
    EXPECT_TRUE(window.scene().ShowMmPaper);
    EXPECT_FALSE(window.scene().ShowGrid);
    EXPECT_FALSE(window.scene().Updating);
    EXPECT_EQ(window.scene().StepWidth, 1);
}

TEST_F(WindowTest, HasTheDesignedGeometry) {
    EXPECT_EQ(window.P5->size(), QSize(1032, 701));
    EXPECT_EQ(window.P14->geometry(), QRect(0, 0, 1032, 27));
    EXPECT_EQ(window.P12->size(), QSize(857, 672));
    EXPECT_EQ(window.PaintBox1->size(), QSize(857, 672));
    EXPECT_EQ(window.P17->size(), QSize(175, 672));
    EXPECT_EQ(window.P12->mapTo(window.P5, QPoint(0, 0)), QPoint(0, 27));
    EXPECT_EQ(window.P17->mapTo(window.P5, QPoint(0, 0)), QPoint(857, 27));
    EXPECT_EQ(window.scene().Points[0], (PixelPoint{336, 336}));
    EXPECT_EQ(window.frameBitmap().size(), QSize(857, 672));
    for (const SpeedButton* button : {window.S16, window.S10, window.S14}) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    }
    EXPECT_EQ(window.S16->geometry(), QRect(952, 2, 24, 24));
    EXPECT_EQ(window.S10->geometry(), QRect(976, 2, 25, 24));
    EXPECT_EQ(window.S14->geometry(), QRect(1001, 2, 24, 24));
}

TEST_F(WindowTest, StacksTheVisibleGroupsOfTheControlColumn) {
    struct Group {
        const Panel* panel;
        int top;
        int height;
    };
    const std::array<Group, 7> visible = {{{window.P22, 0, 8},
                                           {window.P23, 8, 48},
                                           {window.P24, 56, 48},
                                           {window.P28, 104, 80},
                                           {window.P19, 184, 39},
                                           {window.P15, 223, 26},
                                           {window.P30, 249, 423}}};
    for (const Group& group : visible) {
        const std::string name = group.panel->objectName().toStdString();
        EXPECT_TRUE(group.panel->isVisible()) << name;
        EXPECT_EQ(group.panel->geometry(), QRect(0, group.top, 175, group.height)) << name;
    }
    for (const Panel* hidden :
         {window.P21, window.P20, window.P25, window.P27, window.P13, window.P29}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    // Only the first two check boxes of their group can be seen.
    const QRect group = window.P19->rect();
    EXPECT_TRUE(group.contains(window.CB1->geometry()));
    EXPECT_TRUE(group.contains(window.CB2->geometry()));
    for (const QCheckBox* below : {window.CB3, window.CB4, window.CB5, window.CB6}) {
        EXPECT_FALSE(group.intersects(below->geometry())) << below->objectName().toStdString();
    }
}

TEST_F(WindowTest, MaximizeDropsThePointsButKeepsTheControls) {
    window.TB1->setPosition(25);
    window.CB1->setChecked(true);
    window.scene().PointCount = 2;
    window.scene().Points[1] = PixelPoint{100, 100};
    window.scene().Points[2] = PixelPoint{200, 150};

    window.resize(1400, 900);
    window.setWindowState(Qt::WindowMaximized);
    QTest::qWait(20);
    ASSERT_NE(window.P12->size(), QSize(857, 672));
    EXPECT_EQ(window.scene().PointCount, 0);
    EXPECT_EQ(window.frameBitmap().size(), window.P12->size());

    window.scene().PointCount = 1;
    window.setWindowState(Qt::WindowNoState);
    QTest::qWait(20);
    EXPECT_EQ(window.P12->size(), QSize(857, 672));
    EXPECT_EQ(window.scene().PointCount, 0);
    EXPECT_EQ(window.scene().Points[0], (PixelPoint{336, 336}));
    EXPECT_EQ(window.TB1->Position(), 25);
    EXPECT_EQ(window.L7->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(window.CB1->isChecked());
    EXPECT_TRUE(window.CB2->isChecked());
    EXPECT_EQ(window.M2->document()->blockCount(), 4);
}

TEST_F(WindowTest, ADraggedSizeNeverReachesTheDrawingPanel) {
    window.scene().PointCount = 1;
    window.resize(1200, 800);
    QTest::qWait(10);
    EXPECT_EQ(window.P12->size(), QSize(857, 672));
    EXPECT_EQ(window.scene().PointCount, 1);
}

TEST_F(WindowTest, TheTableCopyButtonIsThere) {
    EXPECT_EQ(window.D3->text(), QStringLiteral("Tabelle kopieren"));
    EXPECT_EQ(window.L20->text(),
              QStringLiteral("In farbige Zellen können \nWerte eingegeben werden."));
}

// A damaged script: the title block has no end, so the interpreter reads past the last line.
TEST(WindowStartTest, ADamagedScriptIsReportedAndTheWindowStillShows) {
    QStringList messages;
    const ErrorBoxHandler previous =
        setErrorBoxHandler([&messages](const QString& message) { messages << message; });
    const std::array<std::string_view, 3> script = {"[", "Verschiebung", "Zweite"};
    {
        TFInter window(nullptr, script);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.front(), QStringLiteral("Listenindex überschreitet das Maximum (3)"));
        EXPECT_FALSE(window.scene().Updating);
        EXPECT_EQ(window.frameBitmap().size(), QSize(857, 672));
    }
    setErrorBoxHandler(previous);
}

}  // namespace
}  // namespace vs
