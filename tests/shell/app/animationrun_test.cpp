// "Simulation": the animation of a translation slider in the real window, stepped by the
// timer's ticks, started and stopped by the button, paced by the two spin edits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "lessonwindow.h"
#include "shell/app/intervaltimer.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/trackbar.h"
#include "support/windowprobe.h"
#include "support/windowshown.h"

namespace vs::test {
namespace {

// Runs the animation in two ways. tick calls the timer's handler directly, so the slider's value
// after n ticks is exact. A click on D2 starts the real timer, whose number of ticks by a given
// moment is unknown, so those tests wait for a bound and compare the rest after stopping.
class Animation : public LessonWindowTest {
protected:
    // One tick of Timer1, as the timer delivers it; the animation may be stopped meanwhile, so
    // no other tick comes between.
    void tick(int count = 1) {
        // Works without starting the animation: the handler moves the slider even while Running is
        // false.
        for (int i = 0; i < count; ++i) {
            window.Timer1Timer();
        }
    }
    void clickD2() { QTest::mouseClick(window.control<QPushButton>("D2"), Qt::LeftButton); }
    // The spin edits take no typing: their value changes by the arrow keys.
    static void stepSpinEdit(SpinEdit* edit, Qt::Key key, int times) {
        // The edit holds its value at its limits, so a test may press more often than there is
        // room, as with ten Downs from 6 that end at 1.
        edit->setFocus();
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(edit, key);
        }
    }
    // A failed ASSERT in a helper leaves the helper but not the test that called it, so the test's
    // own checks still run.
    void maximize() {
        window.resize(1400, 900);
        window.setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(
            waitUntil([&] { return window.control<Panel>("P12")->size() != QSize(857, 672); }));
    }
    // Back to the designed size; the window takes back the size it had before the maximize
    // a moment later, and the scene resets that the restore brings are all done by then.
    void restore() {
        window.setWindowState(Qt::WindowNoState);
        // Waits for the panel as well as the window, because the panel gets its size from the
        // layout and may follow later.
        ASSERT_TRUE(waitUntil([&] {
            return window.size() == QSize(DesignedClientWidth, DesignedClientHeight) &&
                   window.control<Panel>("P12")->size() == QSize(857, 672);
        }));
        ASSERT_TRUE(test::waitUntilShown(window));
    }
    // Stopped means three things at once: the engine's flag is off, the timer's interval is 0 and
    // the button offers the start again. For this timer 0 means off, not as fast as possible.
    bool isStopped() {
        return !scene().Running && WindowProbe::animationTimer(window).interval() == 0 &&
               window.control<QPushButton>("D2")->text() == QStringLiteral("Simulation");
    }
};

TEST_F(Animation, TheButtonStartsAndStopsTheTimerAndSwitchesItsCaption) {
    ASSERT_TRUE(isStopped());
    clickD2();
    EXPECT_TRUE(scene().Running);
    EXPECT_EQ(window.control<QPushButton>("D2")->text(), QStringLiteral("Stopp"));
    // The delay comes from the spin edit Rx1, which starts at 1.
    EXPECT_EQ(WindowProbe::animationTimer(window).interval(), 1);
    // Real ticks, so a lower bound is awaited, not an exact value.
    EXPECT_TRUE(waitUntil([&] { return window.control<TrackBar>("TB1")->value() >= 5; }));
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 0);
    clickD2();
    EXPECT_TRUE(isStopped());
    // Read after the stop, as the timer may have moved the slider further since the wait ended.
    const int stoppedAt = window.control<TrackBar>("TB1")->value();
    EXPECT_EQ(scene().HShift, stoppedAt);
    EXPECT_FALSE(WindowProbe::animationTimer(window).isActive()) << "no tick is due";
    // Works off whatever is still queued; a tick left over there would move the slider after the
    // stop.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), stoppedAt);
}

TEST_F(Animation, StepWidthOneSweepsToEachEndAndTurnsThere) {
    // One step per tick from 0: after 399 ticks the end is one step away and the direction is
    // still forward.
    tick(399);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 399);
    EXPECT_TRUE(scene().Direction);
    tick();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 400);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("8"));
    EXPECT_FALSE(scene().Direction);  // turned on the step that reached the end
    tick();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 399);
    // 399 - 799 = -400, so the last of these ticks reaches the other end and turns again.
    tick(799);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), -400);
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("-8"));
    EXPECT_TRUE(scene().Direction);
    tick();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), -399);
    EXPECT_EQ(scene().HShift, -399);
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 0);
}

TEST_F(Animation, StepWidthSevenStopsAtTheEndAndComesBackFromIt) {
    // From 1 to 7 in six presses. 57 ticks of 7 then make 399, one short of the end.
    stepSpinEdit(window.control<SpinEdit>("rx2"), Qt::Key_Up, 6);
    ASSERT_EQ(window.control<SpinEdit>("rx2")->value(), 7);
    EXPECT_EQ(scene().StepWidth, 7);
    tick(57);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 399);
    tick();  // asks for 406: turns, and the slider holds it at 400
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 400);
    EXPECT_FALSE(scene().Direction);
    tick();
    // Counted back from the end it was held at: 400 - 7 = 393. The surplus of the 406 is not
    // carried over.
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 393);
    tick();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 386);
    // 386 / 50 = 7.72, shown with a decimal comma.
    EXPECT_EQ(window.control<QLabel>("L7")->text(), QStringLiteral("7,72"));
}

TEST_F(Animation, StepWidthZeroNeverMovesAndTurnsOnEveryTickAtAnEnd) {
    stepSpinEdit(window.control<SpinEdit>("rx2"), Qt::Key_Down, 3);  // stays at the minimum 0
    ASSERT_EQ(window.control<SpinEdit>("rx2")->value(), 0);
    EXPECT_EQ(scene().StepWidth, 0);
    // A tick that leaves the value as it is must not cost a frame. In the middle of the range it
    // doesn't turn either.
    EXPECT_FALSE(drawsAFrame([&] { tick(5); }));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 0);
    EXPECT_TRUE(scene().Direction);

    // Set outside the measured call, so a frame drawn for this move isn't counted.
    window.control<TrackBar>("TB1")->setValue(400);
    EXPECT_FALSE(drawsAFrame([&] { tick(); }));
    // With width 0 the slider can't leave 400, so the next tick meets the end again and turns
    // back, and so on.
    EXPECT_FALSE(scene().Direction);
    tick();
    EXPECT_TRUE(scene().Direction);
    tick();
    EXPECT_FALSE(scene().Direction);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 400);
}

TEST_F(Animation, AtTheEndGoingForwardTheFirstTickOnlyTurns) {
    // Width 3: the first tick asks for 403, the slider stays at 400 and the direction alone
    // changes. The second goes to 397 and draws.
    stepSpinEdit(window.control<SpinEdit>("rx2"), Qt::Key_Up, 2);
    window.control<TrackBar>("TB1")->setValue(400);
    EXPECT_FALSE(drawsAFrame([&] { tick(); }));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 400);
    EXPECT_FALSE(scene().Direction);
    EXPECT_TRUE(drawsAFrame([&] { tick(); }));
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 397);
}

TEST_F(Animation, AStepWidthChangedBetweenTicksTakesEffectAtTheNext) {
    tick();
    stepSpinEdit(window.control<SpinEdit>("rx2"), Qt::Key_Up, 4);
    tick();
    // 1 from the first tick plus 5 from the second, as four presses raise the width from 1 to 5.
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 6);
}

TEST_F(Animation, TickingSenkrechteVersWhileRunningMovesTheVerticalSlider) {
    // Away from 0 and from the horizontal slider, so it shows which position the vertical one goes
    // on from.
    window.control<TrackBar>("TB2")->setValue(-100);
    clickD2();
    ASSERT_TRUE(waitUntil([&] { return window.control<TrackBar>("TB1")->value() >= 3; }));
    QTest::mouseClick(window.control<QCheckBox>("CB1"), Qt::LeftButton);
    ASSERT_TRUE(window.control<QCheckBox>("CB1")->isChecked());
    // Read once the box is checked; from then on the ticks belong to the vertical slider and this
    // value must stand still.
    const int horizontal = window.control<TrackBar>("TB1")->value();
    EXPECT_TRUE(waitUntil([&] { return window.control<TrackBar>("TB2")->value() >= -95; }));
    EXPECT_GT(window.control<TrackBar>("TB2")->value(), -100);  // forward from its own position
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), horizontal);
    clickD2();
    EXPECT_TRUE(isStopped());
    EXPECT_EQ(scene().VShift, window.control<TrackBar>("TB2")->value());
    EXPECT_TRUE(scene().Direction);
}

TEST_F(Animation, TheVerticalSliderContinuesInTheCurrentDirection) {
    window.control<TrackBar>("TB1")->setValue(50);
    window.control<TrackBar>("TB2")->setValue(20);
    // One direction serves both sliders. Set to backward here, it takes the vertical one from 20
    // to 19 and, once the box is cleared, the horizontal one from 50 to 49.
    scene().Direction = false;
    QTest::mouseClick(window.control<QCheckBox>("CB1"), Qt::LeftButton);
    tick();
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 19);
    EXPECT_EQ(scene().VShift, 19);
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 50);
    QTest::mouseClick(window.control<QCheckBox>("CB1"), Qt::LeftButton);
    tick();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 49);
    EXPECT_EQ(window.control<TrackBar>("TB2")->value(), 19);
}

TEST_F(Animation, AResizeStopsTheAnimationAndClearsThePoints) {
    // Two points, so that the count of 0 after the resize proves they were cleared.
    click({300, 300});
    click({400, 300});
    clickD2();
    ASSERT_TRUE(waitUntil([&] { return window.control<TrackBar>("TB1")->value() >= 3; }));
    maximize();
    EXPECT_TRUE(isStopped());
    EXPECT_EQ(scene().PointCount, 0);
    // Taken after the resize has stopped the animation, so slider and engine must both still be at
    // it below.
    const int stoppedAt = window.control<TrackBar>("TB1")->value();
    EXPECT_FALSE(WindowProbe::animationTimer(window).isActive()) << "no tick is due";
    QCoreApplication::processEvents();
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), stoppedAt);
    EXPECT_EQ(scene().HShift, stoppedAt);
    restore();
}

TEST_F(Animation, ADelayChangedWhileStoppedIsReadAtTheNextStart) {
    stepSpinEdit(window.control<SpinEdit>("Rx1"), Qt::Key_Up, 4);
    ASSERT_EQ(window.control<SpinEdit>("Rx1")->value(), 5);
    // Changing the delay at rest must not start the timer.
    EXPECT_TRUE(isStopped());
    clickD2();
    EXPECT_EQ(WindowProbe::animationTimer(window).interval(), 5);
    // While running, the new delay applies at once.
    stepSpinEdit(window.control<SpinEdit>("Rx1"), Qt::Key_Up, 1);
    EXPECT_EQ(WindowProbe::animationTimer(window).interval(), 6);
    clickD2();
    // Stopping sets the interval to 0, while the spin edit keeps its 6 for the next start.
    EXPECT_EQ(WindowProbe::animationTimer(window).interval(), 0);
    stepSpinEdit(window.control<SpinEdit>("Rx1"), Qt::Key_Down, 10);  // held at the minimum 1
    // The edit has changed to 1, but the timer stays off until the button starts it.
    EXPECT_EQ(WindowProbe::animationTimer(window).interval(), 0);
    clickD2();
    EXPECT_EQ(WindowProbe::animationTimer(window).interval(), 1);
    clickD2();
}

TEST_F(Animation, TheDirectionSurvivesStopsResetsAndSliderMoves) {
    // 400 steps of 1 from 0 reach the end, and the last one turns, so the direction is backward
    // from here on.
    tick(400);
    ASSERT_FALSE(scene().Direction);
    // Two clicks start and stop the animation; the steps below add a resize and its reset, a move
    // by hand, and a change of slider and back.
    clickD2();
    clickD2();
    EXPECT_FALSE(scene().Direction);
    maximize();
    restore();
    EXPECT_FALSE(scene().Direction);
    window.control<TrackBar>("TB1")->setValue(100);  // a move by hand
    QTest::mouseClick(window.control<QCheckBox>("CB1"), Qt::LeftButton);
    QTest::mouseClick(window.control<QCheckBox>("CB1"), Qt::LeftButton);
    EXPECT_FALSE(scene().Direction);
    // Restarted, the slider goes on from where it stands, backwards.
    clickD2();
    // From 100 the slider must fall. Had the direction been reset to forward, it would climb away
    // from 95.
    EXPECT_TRUE(waitUntil([&] { return window.control<TrackBar>("TB1")->value() <= 95; }));
    clickD2();
    EXPECT_LT(window.control<TrackBar>("TB1")->value(), 100);
    EXPECT_FALSE(scene().Direction);
}

}  // namespace
}  // namespace vs::test
