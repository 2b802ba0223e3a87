// The window as a pupil first sees it, and what a maximize and restore keep and drop.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>
#include <string_view>

#include "core/lesson/lessoninterpreter.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "support/engineprobe.h"
#include "support/lessoncontrols.h"
#include "support/waituntil.h"
#include "support/windowshown.h"

namespace vs {
namespace {

// Opens a real TFInter for each test and compares its controls, looked up by name, and its scene,
// reached through the engine, with fixed texts, sizes and states. Tests about size changes first
// write points straight into the scene, then wait for the layout and for the window to be shown
// again before they read anything, since both come later than the request. The last test stands
// apart from the fixture because it passes its own script to the window and must catch the error
// message.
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
    EXPECT_EQ(window.control<Panel>("P14")->caption(), QStringLiteral("Verschiebung"));
    EXPECT_EQ(window.control<QLabel>("L2")->text(), QStringLiteral("Horizontal"));
    EXPECT_EQ(window.control<QLabel>("L3")->text(), QStringLiteral("Vertikal"));
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0"));
    EXPECT_EQ(window.control<QLabel>("L8")->text(), QStringLiteral("0"));
    // The range is 8 units of 50 pixels either way, with a tick at every half unit.
    for (const TrackBar* bar : {window.control<TrackBar>("TB1"), window.control<TrackBar>("TB2")}) {
        EXPECT_EQ(bar->minimum(), -400);
        EXPECT_EQ(bar->maximum(), 400);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bar->tickInterval(), 25);
    }
    EXPECT_EQ(window.control<QCheckBox>("CB1")->text(), QStringLiteral("senkrechte Vers."));
    EXPECT_EQ(window.control<QCheckBox>("CB2")->text(), QStringLiteral("Hilfslinien"));
    EXPECT_TRUE(window.control<QCheckBox>("CB2")->isChecked());
    EXPECT_FALSE(window.control<QCheckBox>("CB1")->isChecked());
    EXPECT_FALSE(window.control<QCheckBox>("CB7")->isChecked());
    EXPECT_FALSE(test::isShown(window, "P18"));
    EXPECT_EQ(window.control<QPushButton>("D2")->text(), QStringLiteral("Simulation"));
    EXPECT_EQ(window.helpContext(), 304);
    EXPECT_EQ(window.control<QPlainTextEdit>("M2")->toPlainText(),
              QStringLiteral("Mit der linken Maustaste maximal acht Punkte anklicken\n"
                             "An den Rollbalken horizontale und vertikale Verschiebung einstellen\n"
                             "Punktposition durch linken Mausklick und Mausbewegung verändern\n"
                             "Mit rechtem Maustastenklick Punkt wieder löschen"));
    // Three groups of point name, x and y side by side. They stand in row 0, which is one of the
    // six rows counted below.
    const std::array<const char*, 9> headers = {"Punkt", "x",     "y", "Punkt", "x",
                                                "y",     "Punkt", "x", "y"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(test::tablePart<StringGrid>(window, "SG1")->Cells(column, 0),
                  QString::fromLatin1(headers[column]))
            << column;
    }
    EXPECT_EQ(test::tablePart<StringGrid>(window, "SG1")->RowCount(), 6);
    EXPECT_TRUE(test::sceneOf(window.engine()).ShowAxes);
    EXPECT_TRUE(test::sceneOf(window.engine()).ShowMmPaper);
    EXPECT_FALSE(test::sceneOf(window.engine()).ShowGrid);
    // While this flag is set, slider changes are ignored, so it must be off once the lesson is
    // ready for use.
    EXPECT_FALSE(test::sceneOf(window.engine()).Updating);
    EXPECT_EQ(test::sceneOf(window.engine()).StepWidth, 1);
}

// The icon is drawn and handed to the window system right after the first frame.
TEST_F(WindowTest, WearsTheStarIconOnceShown) {
    ASSERT_TRUE(test::waitUntil([this] { return !window.windowIcon().isNull(); }));
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    // availableSizes lists the sizes the icon really holds, so a single picture to be scaled up or
    // down would not pass.
    for (const int side : {16, 32, 48, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    // Checked with ASSERT because the next line uses the pointer. The handle is the native window,
    // whose icon is what the desktop gets to see.
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(window.windowHandle()->icon().isNull());
}

TEST_F(WindowTest, HasTheDesignedGeometry) {
    // The parts add up to this size: 857 + 175 = 1032 across, and 27 + 672 = 699 down, which
    // leaves 2 rows over.
    EXPECT_EQ(window.control<Panel>("P5")->size(), QSize(1032, 701));
    EXPECT_EQ(window.control<Panel>("P14")->geometry(), QRect(0, 0, 1032, 27));
    EXPECT_EQ(window.control<Panel>("P12")->size(), QSize(857, 672));
    EXPECT_EQ(window.control<PaintBox>("PaintBox1")->size(), QSize(857, 672));
    EXPECT_EQ(window.control<Panel>("P17")->size(), QSize(175, 672));
    // mapTo gives the place within P5 whatever panels lie between, but P5 must be an ancestor.
    EXPECT_EQ(window.control<Panel>("P12")->mapTo(window.control<Panel>("P5"), QPoint(0, 0)),
              QPoint(0, 27));
    EXPECT_EQ(window.control<Panel>("P17")->mapTo(window.control<Panel>("P5"), QPoint(0, 0)),
              QPoint(857, 27));
    // Slot 0 is filled although no point has been clicked. Clicked points start at slot 1.
    EXPECT_EQ(test::sceneOf(window.engine()).Points[0], (PixelPoint{336, 336}));
    EXPECT_EQ(window.frameBitmap().size(), QSize(857, 672));
    for (const SpeedButton* button :
         {window.control<SpeedButton>("S16"), window.control<SpeedButton>("S10"),
          window.control<SpeedButton>("S14")}) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    }
    // The three buttons touch: 952 + 24 = 976, and 976 + 25 = 1001. The middle one is a pixel
    // wider.
    EXPECT_EQ(window.control<SpeedButton>("S16")->geometry(), QRect(952, 2, 24, 24));
    EXPECT_EQ(window.control<SpeedButton>("S10")->geometry(), QRect(976, 2, 25, 24));
    EXPECT_EQ(window.control<SpeedButton>("S14")->geometry(), QRect(1001, 2, 24, 24));
}

TEST_F(WindowTest, StacksTheVisibleGroupsOfTheControlColumn) {
    struct Group {
        const Panel* panel;
        int top;
        int height;
    };
    // Each top is the sum of the heights above it, for example 8 + 48 = 56 and 56 + 48 = 104. The
    // last group ends at 249 + 423 = 672, the full height of the column, so changing one height
    // moves all the groups below it.
    const std::array<Group, 7> visible = {{{window.control<Panel>("P22"), 0, 8},
                                           {window.control<Panel>("P23"), 8, 48},
                                           {window.control<Panel>("P24"), 56, 48},
                                           {window.control<Panel>("P28"), 104, 80},
                                           {window.control<Panel>("P19"), 184, 39},
                                           {window.control<Panel>("P15"), 223, 26},
                                           {window.control<Panel>("P30"), 249, 423}}};
    for (const Group& group : visible) {
        const std::string name = group.panel->objectName().toStdString();
        EXPECT_TRUE(group.panel->isVisible()) << name;
        EXPECT_EQ(group.panel->geometry(), QRect(0, group.top, 175, group.height)) << name;
    }
    for (const std::string_view hidden : {"P21", "P20", "P25", "P27", "P13", "P29"}) {
        EXPECT_FALSE(test::isShown(window, hidden)) << hidden;
    }
    // Only the first two check boxes of their group can be seen.
    const QRect group = window.control<Panel>("P19")->rect();
    // The boxes' geometry is relative to their parent, so comparing it with the panel's own
    // rectangle presumes that they are children of P19.
    EXPECT_TRUE(group.contains(window.control<QCheckBox>("CB1")->geometry()));
    EXPECT_TRUE(group.contains(window.control<QCheckBox>("CB2")->geometry()));
    for (const QCheckBox* below :
         {window.control<QCheckBox>("CB3"), window.control<QCheckBox>("CB4"),
          window.control<QCheckBox>("CB5"), window.control<QCheckBox>("CB6")}) {
        // The first two boxes must lie wholly inside and these four wholly outside, so a box cut
        // by the edge fails either way.
        EXPECT_FALSE(group.intersects(below->geometry())) << below->objectName().toStdString();
    }
}

// Points depend on the size of the drawing panel and go at each change of it. Slider, labels,
// check boxes and the help text must come through both changes.
TEST_F(WindowTest, MaximizeDropsThePointsButKeepsTheControls) {
    window.control<TrackBar>("TB1")->setValue(25);
    window.control<QCheckBox>("CB1")->setChecked(true);
    // Written directly instead of clicked. With a count of 2, slots 1 and 2 are in use, and slot 0
    // is not counted.
    test::sceneOf(window.engine()).PointCount = 2;
    test::sceneOf(window.engine()).Points[1] = PixelPoint{100, 100};
    test::sceneOf(window.engine()).Points[2] = PixelPoint{200, 150};

    window.resize(1400, 900);
    window.setWindowState(Qt::WindowMaximized);
    // Two waits are needed: the panel must have its new size, and the window must be shown again
    // before the count and the bitmap are read.
    ASSERT_TRUE(
        test::waitUntil([&] { return window.control<Panel>("P12")->size() != QSize(857, 672); }));
    ASSERT_TRUE(test::waitUntilShown(window));
    EXPECT_EQ(test::sceneOf(window.engine()).PointCount, 0);
    EXPECT_EQ(window.frameBitmap().size(), window.control<Panel>("P12")->size());

    // The maximize has already cleared the count, so a point is put in again to give the restore
    // something to drop.
    test::sceneOf(window.engine()).PointCount = 1;
    window.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(
        test::waitUntil([&] { return window.control<Panel>("P12")->size() == QSize(857, 672); }));
    ASSERT_TRUE(test::waitUntilShown(window));
    EXPECT_EQ(test::sceneOf(window.engine()).PointCount, 0);
    // Slot 0 has its starting value again once the panel is back at its first size.
    EXPECT_EQ(test::sceneOf(window.engine()).Points[0], (PixelPoint{336, 336}));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 25);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(window.control<QCheckBox>("CB1")->isChecked());
    EXPECT_TRUE(window.control<QCheckBox>("CB2")->isChecked());
    // The help text still has its four lines, so it was not appended a second time when the size
    // changed.
    EXPECT_EQ(window.control<QPlainTextEdit>("M2")->document()->blockCount(), 4);
}

TEST_F(WindowTest, ADraggedSizeNeverReachesTheDrawingPanel) {
    // Serves as a marker: a change of the drawing panel's size would set the count back to 0, as
    // maximizing does.
    test::sceneOf(window.engine()).PointCount = 1;
    window.resize(1200, 800);
    // Without waiting for the new size, the checks below could pass simply because nothing had
    // happened yet.
    ASSERT_TRUE(test::waitUntil([&] { return window.size() == QSize(1200, 800); }));
    ASSERT_TRUE(test::waitUntilShown(window));
    EXPECT_EQ(window.control<Panel>("P12")->size(), QSize(857, 672));
    EXPECT_EQ(test::sceneOf(window.engine()).PointCount, 1);
}

TEST_F(WindowTest, TheTableCopyButtonIsThere) {
    EXPECT_EQ(test::tablePart<QPushButton>(window, "D3")->text(),
              QStringLiteral("Tabelle kopieren"));
    EXPECT_EQ(test::tablePart<QLabel>(window, "L20")->text(),
              QStringLiteral("In farbige Zellen können \nWerte eingegeben werden."));
}

// A damaged script: the title block has no end, so the interpreter reads past the last line.
TEST(WindowStartTest, ADamagedScriptIsReportedAndTheWindowStillShows) {
    QStringList messages;
    // Installed before the window is made, so that a report during its construction is caught too.
    // The handler refers to messages, which therefore must outlive its use.
    const ErrorBoxHandler previous =
        setErrorBoxHandler([&messages](const QString& message) { messages << message; });
    // Three lines have the indexes 0 to 2. Looking for the end of the block leads to index 3, and
    // the message names the count, 3.
    const std::array<std::string_view, 3> script = {"[", "Verschiebung", "Zweite"};
    {
        TFInter window(nullptr, script);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Exactly one report, and an ASSERT because front() needs a list that is not empty.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.front(), QStringLiteral("Listenindex überschreitet das Maximum (3)"));
        // The failed script must not leave the flag set, or the sliders would stay without effect.
        EXPECT_FALSE(test::sceneOf(window.engine()).Updating);
        EXPECT_EQ(window.frameBitmap().size(), QSize(857, 672));
    }
    // The window is gone by now, so anything it reported on closing still went to messages.
    setErrorBoxHandler(previous);
}

}  // namespace
}  // namespace vs
