#include "shell/widgets/spinbutton.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <vector>

#include "widgettesthelpers.h"

namespace vs {
namespace {

using Half = SpinButton::Half;

// A 20 x 20 spin button whose clicks are logged with the half it reports and the time.
class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button.resize(20, 20);
        clock.start();
        const auto log = [this](Half signalled) {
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

    const QPoint top{10, 4};
    const QPoint bottom{10, 15};
    SpinButton button;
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
    QTest::qWait(SpinButton::FirstRepeatMs + 200);
    EXPECT_EQ(count(), 1);
}

TEST_F(SpinButtonTest, RightButtonDoesNothing) {
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, top);
    EXPECT_EQ(count(), 0);
}

TEST_F(SpinButtonTest, HeldPressRepeatsAfterTheFirstDelayThenFaster) {
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    // Timers never fire early: nothing repeats well before the first delay.
    QTest::qWait(SpinButton::FirstRepeatMs - 150);
    EXPECT_EQ(count(), 1);
    ASSERT_TRUE(test::waitUntil([this] { return count() >= 4; }));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, bottom);
    for (const Click& click : clicks) {
        EXPECT_EQ(click.signalled, Half::Bottom);
        EXPECT_EQ(click.reported, Half::Bottom);
    }
    EXPECT_GE(clicks[1].at - clicks[0].at, SpinButton::FirstRepeatMs - 5);
    EXPECT_GE(clicks[2].at - clicks[1].at, SpinButton::RepeatMs - 5);
    EXPECT_GE(clicks[3].at - clicks[2].at, SpinButton::RepeatMs - 5);

    const int released = count();
    QTest::qWait(SpinButton::FirstRepeatMs);
    EXPECT_EQ(count(), released);
}

TEST_F(SpinButtonTest, RepeatPausesWhileTheMouseIsOffThePressedHalf) {
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, top);
    test::moveMouse(&button, bottom, Qt::LeftButton);
    QTest::qWait(SpinButton::FirstRepeatMs + 3 * SpinButton::RepeatMs);
    EXPECT_EQ(count(), 1);
    test::moveMouse(&button, top, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([this] { return count() >= 2; }));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, top);
    EXPECT_EQ(clicks.back().signalled, Half::Top);
}

TEST_F(SpinButtonTest, HidingTheButtonEndsTheRepeat) {
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, top);
    button.hide();
    QTest::qWait(SpinButton::FirstRepeatMs + 2 * SpinButton::RepeatMs);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(button.pressedHalf(), Half::None);
}

}  // namespace
}  // namespace vs
