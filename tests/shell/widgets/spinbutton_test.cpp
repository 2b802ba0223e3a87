/*
 * A press on either half raises a signal, and a timer repeats it while the mouse stays down on
 * that half. The fixture hands the button a timer that moves only when a test calls fire(), so the
 * repeat rules are checked without waiting. Each signal lands in clicks, while the timer's delays
 * list shows what the button asked for. The last test leaves the button its own timer and measures
 * real time.
 */
#include "shell/widgets/spinbutton.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "support/manualrepeattimer.h"
#include "widgettesthelpers.h"

namespace vs {
namespace {

using Half = SpinButton::Half;

// A 20 x 20 spin button whose clicks are logged with the half it reports and the time. Its
// repeat runs on a timer the test fires (a test that needs the real timer puts it back).
class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button.resize(20, 20);
        auto manual = std::make_unique<test::ManualRepeatTimer>();
        // The raw pointer is taken before the move, because the button owns the timer from the
        // next line on. It can be used only as long as the button keeps that timer.
        timer = manual.get();
        button.setRepeatTimer(std::move(manual));
        clock.start();
        const auto log = [this](Half signalled) {
            // pressedHalf() is read inside the signal, since it is back to None once the mouse is
            // released.
            clicks.push_back({signalled, button.pressedHalf(), clock.elapsed()});
        };
        QObject::connect(&button, &SpinButton::topClick, [log] { log(Half::Top); });
        QObject::connect(&button, &SpinButton::bottomClick, [log] { log(Half::Bottom); });
    }

    int count() const { return static_cast<int>(clicks.size()); }

    struct Click {
        Half signalled;
        Half reported;
        qint64 at;
    };

    // In a button 20 pixels high, y = 4 and y = 15 lie well to either side of the middle, so
    // neither press depends on where exactly the halves meet.
    const QPoint top{10, 4};
    const QPoint bottom{10, 15};
    SpinButton button;
    test::ManualRepeatTimer* timer = nullptr;
    QElapsedTimer clock;
    std::vector<Click> clicks;
};

TEST_F(SpinButtonTest, PressRaisesTheSignalOfItsHalfAtOnceAndTellsTheHalf) {
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, top);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(clicks[0].signalled, Half::Top);
    EXPECT_EQ(clicks[0].reported, Half::Top);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, top);
    EXPECT_EQ(button.pressedHalf(), Half::None);

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(clicks[1].signalled, Half::Bottom);
    EXPECT_EQ(clicks[1].reported, Half::Bottom);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, bottom);
}

TEST_F(SpinButtonTest, QuickClickGivesExactlyOneClick) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, top);
    EXPECT_FALSE(timer->running) << "the release stopped the repeat";
    timer->fire();  // a firing that was already under way
    EXPECT_EQ(count(), 1);
}

TEST_F(SpinButtonTest, RightButtonDoesNothing) {
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, top);
    EXPECT_EQ(count(), 0);
    // An empty list shows that the repeat was never started, which a missing click alone would
    // not.
    EXPECT_TRUE(timer->delays.empty());
}

TEST_F(SpinButtonTest, HeldPressRepeatsAfterTheFirstDelayThenFaster) {
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(timer->delays, std::vector<int>{SpinButton::FirstRepeatMs});
    for (int i = 0; i < 3; ++i) {
        timer->fire();
    }
    EXPECT_EQ(count(), 4);
    // The press asks for the first delay and each firing asks for the next one. Three firings
    // therefore give 1 + 3 = 4 clicks and four delays, the last of them still pending when the
    // mouse is released.
    EXPECT_EQ(timer->delays, (std::vector<int>{SpinButton::FirstRepeatMs, SpinButton::RepeatMs,
                                               SpinButton::RepeatMs, SpinButton::RepeatMs}));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    for (const Click& click : clicks) {
        EXPECT_EQ(click.signalled, Half::Bottom);
        EXPECT_EQ(click.reported, Half::Bottom);
    }
    EXPECT_FALSE(timer->running);
    timer->fire();
    EXPECT_EQ(count(), 4);
}

TEST_F(SpinButtonTest, RepeatPausesWhileTheMouseIsOffThePressedHalf) {
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, top);
    test::moveMouse(&button, bottom, Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
        timer->fire();
    }
    // Four firings off the pressed half add no click, yet the timer keeps running, so the first
    // firing after the return makes the second click.
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(timer->running) << "the repeat waits for the mouse";
    test::moveMouse(&button, top, Qt::LeftButton);
    timer->fire();
    ASSERT_EQ(count(), 2);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, top);
    EXPECT_EQ(clicks.back().signalled, Half::Top);
}

TEST_F(SpinButtonTest, HidingTheButtonEndsTheRepeat) {
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, top);
    // The button is hidden with the mouse still down, so the repeat has to end without a release.
    button.hide();
    EXPECT_FALSE(timer->running);
    timer->fire();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(button.pressedHalf(), Half::None);
}

// The button's own timer: the repeat's delays hold in real time (timers never fire early).
TEST(SpinButtonClockTest, TheOwnTimerKeepsTheDelays) {
    SpinButton button;
    button.resize(20, 20);
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> at;
    QObject::connect(&button, &SpinButton::bottomClick, [&] { at.push_back(clock.elapsed()); });
    const QPoint bottom(10, 15);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    // Four clicks give the three gaps checked below; the assertion also guards the indexing up to
    // at[3].
    ASSERT_TRUE(test::waitUntil([&] { return at.size() >= 4; }));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    // Only lower bounds are checked, as a busy machine can delay a timer by any amount. The 5 ms
    // of slack absorb rounding to whole milliseconds.
    EXPECT_GE(at[1] - at[0], SpinButton::FirstRepeatMs - 5);
    EXPECT_GE(at[2] - at[1], SpinButton::RepeatMs - 5);
    EXPECT_GE(at[3] - at[2], SpinButton::RepeatMs - 5);
}

}  // namespace
}  // namespace vs
