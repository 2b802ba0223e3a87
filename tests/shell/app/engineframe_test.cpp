// The window is a view of the lesson engine: a whole lesson worked through the real window,
// with the pupil's mouse and keyboard, leaves exactly the frame that the engine alone draws
// for the same actions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "lessonwindow.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "support/lessoncontrols.h"
#include "support/windowshown.h"

namespace vs::test {
namespace {

class EngineFrameTest : public LessonWindowTest {
protected:
    void SetUp() override {
        LessonWindowTest::SetUp();
        twin.FormCreate({857, 672});
        twin.FormShow();
    }

    // The engine's own frame, drawn on the same kind of canvas as the window's.
    QImage twinFrame() {
        const BoxSize panel = twin.panelSize();
        QImage image(panel.width, panel.height, QImage::Format_RGB32);
        QImageCanvas canvas;
        canvas.begin(&image);
        twin.drawFrame(canvas);
        canvas.end();
        return image;
    }

    // What the screen shows of the paint box: the window's backing store, as the last paints
    // left it (the offscreen platform's grab reads it without painting anew).
    QImage shownFrame() {
        const QPixmap screen = window.screen()->grabWindow(window.winId());
        const QPoint at = window.paintBox()->mapTo(&window, QPoint(0, 0));
        return screen.toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(QRect(at, window.paintBox()->size()));
    }

    // The window's frame is the engine's, and the screen shows all of it: the parts of a
    // frame that the window repaints are all the parts that changed.
    void expectSameFrame(const char* step) {
        // The window brings changes to the screen once a refresh has passed.
        ASSERT_TRUE(test::waitUntilShown(window)) << step;
        const QImage mine = twinFrame();
        ASSERT_EQ(window.frameBitmap().size(), mine.size()) << step;
        EXPECT_TRUE(window.frameBitmap() == mine) << "the frames differ after: " << step;
        // The shown table covers the drawing's lower part: the paint box shows the rest.
        const QImage shown = shownFrame();
        EXPECT_TRUE(shown == mine.copy(QRect(QPoint(0, 0), shown.size())))
            << "the screen does not show the frame after: " << step;
    }

    void addPoint(QPoint p) {
        click(p);
        twin.PB1MD(MouseButton::Left, p.x(), p.y());
        twin.PB1MU(MouseButton::Left, p.x(), p.y());
    }

    void clickButton(std::string_view name) {
        QTest::mouseClick(window.control<QAbstractButton>(name), Qt::LeftButton);
        twin.buttonClicked(name);
    }

    LessonEngine twin;
};

TEST_F(EngineFrameTest, AWholeLessonThroughTheWindowDrawsTheEnginesFrames) {
    expectSameFrame("start");

    addPoint({436, 286});
    addPoint({536, 286});
    addPoint({486, 186});
    expectSameFrame("three points");

    press({537, 287});
    moveTo({536, 311});
    moveTo({536, 336});
    release({536, 336});
    twin.PB1MD(MouseButton::Left, 537, 287);
    twin.PB1MM(536, 311);
    twin.PB1MM(536, 336);
    twin.PB1MU(MouseButton::Left, 536, 336);
    expectSameFrame("a drag");

    click({436, 286}, Qt::RightButton);
    twin.PB1MD(MouseButton::Right, 436, 286);
    twin.PB1MU(MouseButton::Right, 436, 286);
    expectSameFrame("a deletion");

    auto* horizontal = window.control<TrackBar>("TB1");
    QTest::keyClick(horizontal, Qt::Key_PageUp);
    QTest::keyClick(horizontal, Qt::Key_Right);
    twin.trackBarScrolled("TB1", horizontal->value());
    auto* vertical = window.control<TrackBar>("TB2");
    QTest::keyClick(vertical, Qt::Key_PageDown);
    twin.trackBarScrolled("TB2", vertical->value());
    auto* spin = window.control<SpinButton>("s13");
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 3));
    twin.spinButtonClicked("s13", SpinHalf::Top);
    ASSERT_EQ(twin.scene().HShift, 7);
    expectSameFrame("sliders and a nudge");

    clickButton("S16");
    clickButton("S10");
    clickButton("S14");
    expectSameFrame("paper, grid and axes switched");

    QTest::mouseClick(window.control<QCheckBox>("CB7"), Qt::LeftButton);
    twin.checkBoxClicked("CB7", true);
    expectSameFrame("the table shown");

    StringGrid& grid = *tablePart<StringGrid>(window, "SG1");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(2, 1)).center());
    QTest::keyClicks(&grid, QStringLiteral("3"));
    QLineEdit* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral(",5"));
    QTest::keyClick(editor, Qt::Key_Tab);
    twin.cellEdited(1, 2, "3,5");
    twin.B3Click();
    ASSERT_EQ(window.engine().scene().Points[2].x, 336 + 175);
    expectSameFrame("a typed coordinate");

    clickButton("D2");
    ASSERT_TRUE(waitUntil([horizontal] { return horizontal->value() >= 30; }));
    clickButton("D2");
    const int ticks = horizontal->value() - twin.scene().HShift;
    for (int tick = 0; tick < ticks; ++tick) {
        twin.Timer1Timer();
    }
    expectSameFrame("the animation run and stopped");

    window.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(waitUntil([this] { return window.control("P12")->size() != QSize(857, 672); }));
    ASSERT_TRUE(test::waitUntilShown(window));
    const QSize panel = window.control("P12")->size();
    twin.resizePanel({panel.width(), panel.height()});
    expectSameFrame("a maximize");
}

}  // namespace
}  // namespace vs::test
