// The keys of the track bars and the spin buttons, and the spin button's repeat.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/frontend/spinkeys.h"
#include "core/frontend/spinrepeat.h"
#include "core/frontend/trackbarkeys.h"

namespace vs {
namespace {

// Tests two functions that turn a key press into a request, and the small state machine behind a
// held spin button. trackBarKey answers with the position to scroll to and spinKey with the half
// to click; an empty optional means the key is left alone. Both are checked from tables of single
// calls, while SpinRepeat is taken through press, fire and release in order, because it remembers
// whether it is held.
KeyPress press(Key key, bool shift = false, bool control = false, bool alt = false,
               bool meta = false) {
    return KeyPress{key, shift, control, alt, meta, false};
}

struct TrackBarCase {
    const char* name;
    KeyPress key;
    int position;
    // No value means the bar does not take the key. A value equal to the position is still an
    // answer: at 400 the right arrow asks for 400.
    std::optional<int> target;
};

class TrackBarKeyTest : public ::testing::TestWithParam<TrackBarCase> {};

// The lesson's slider: -400..400, a page of 5.
TEST_P(TrackBarKeyTest, AsksForThePositionOrLeavesTheKey) {
    const TrackBarCase& row = GetParam();
    // Without a fourth number the line step is 1, so an arrow moves by 1 and a page by 5.
    EXPECT_EQ(trackBarKey(row.key, row.position, {-400, 400, 5}), row.target);
}

// Results are held to the range: a page up from 398 would be 403 and gives 400. Shift and Ctrl are
// ignored, whereas Alt or Meta leaves the bar without a target, even for a key it knows.
INSTANTIATE_TEST_SUITE_P(
    Keys, TrackBarKeyTest,
    ::testing::Values(TrackBarCase{"RightAddsOne", press(Key::Right), 0, 1},
                      TrackBarCase{"UpAddsOne", press(Key::Up), 0, 1},
                      TrackBarCase{"LeftTakesOne", press(Key::Left), 0, -1},
                      TrackBarCase{"DownTakesOne", press(Key::Down), 0, -1},
                      TrackBarCase{"PageUpAddsAPage", press(Key::PageUp), 20, 25},
                      TrackBarCase{"PageDownTakesAPage", press(Key::PageDown), 20, 15},
                      TrackBarCase{"HomeGoesToTheMinimum", press(Key::Home), 17, -400},
                      TrackBarCase{"EndGoesToTheMaximum", press(Key::End), 17, 400},
                      TrackBarCase{"AtTheEndTheKeyStillScrolls", press(Key::Right), 400, 400},
                      TrackBarCase{"PageUpStopsAtTheEnd", press(Key::PageUp), 398, 400},
                      TrackBarCase{"PageDownStopsAtTheEnd", press(Key::PageDown), -397, -400},
                      TrackBarCase{"ShiftAndCtrlChangeNothing", press(Key::Left, true, true), 3, 2},
                      TrackBarCase{"AltIsTheSystems", press(Key::Left, false, false, true), 3,
                                   std::nullopt},
                      TrackBarCase{"MetaIsTheSystems", press(Key::End, false, false, false, true),
                                   3, std::nullopt},
                      TrackBarCase{"TabIsNotTheBars", press(Key::Tab), 3, std::nullopt},
                      TrackBarCase{"PlusIsNotTheBars", press(Key::Plus), 3, std::nullopt},
                      TrackBarCase{"EnterIsNotTheBars", press(Key::Enter), 3, std::nullopt}),
    [](const ::testing::TestParamInfo<TrackBarCase>& row) { return std::string(row.param.name); });

TEST(TrackBarKeyEdgeTest, PositionsAtTheIntegersEndsNeitherOverflowNorLeaveTheRange) {
    // The lowest int is written as a difference because 2147483648 does not fit an int. Added as
    // plain ints, position and page would overflow, which is undefined in C++.
    const TrackBarRange whole{-2147483647 - 1, 2147483647, 2147483647};
    EXPECT_EQ(trackBarKey(press(Key::PageUp), 2147483647, whole), 2147483647);
    EXPECT_EQ(trackBarKey(press(Key::PageDown), -2147483647 - 1, whole), -2147483647 - 1);
    EXPECT_EQ(trackBarKey(press(Key::Right), 2147483647, whole), 2147483647);
    // A range turned round (minimum above maximum) holds the bar at its minimum.
    EXPECT_EQ(trackBarKey(press(Key::End), 0, {10, 5, 1}), 10);
    // A position outside the range comes back into it.
    EXPECT_EQ(trackBarKey(press(Key::Right), 900, {-400, 400, 5}), 400);
}

// Practice's sliders step by the task's grid: an arrow is a line step, a page five of them.
TEST(TrackBarKeyEdgeTest, ALineStepMovesTheArrowsAndThePageKeys) {
    // The fourth number is the line step, and a page counts line steps: 5 * 50 = 250. From -200 a
    // page down would reach -450 and stops at -400.
    const TrackBarRange grid{-400, 400, 5, 50};
    EXPECT_EQ(trackBarKey(press(Key::Right), 0, grid), 50);
    EXPECT_EQ(trackBarKey(press(Key::Down), -350, grid), -400);
    EXPECT_EQ(trackBarKey(press(Key::PageUp), 0, grid), 250);
    EXPECT_EQ(trackBarKey(press(Key::PageDown), -200, grid), -400);
    EXPECT_EQ(trackBarKey(press(Key::Home), 100, grid), -400);
    // A line step of 0 counts as 1; otherwise the arrow would leave the bar where it is.
    EXPECT_EQ(trackBarKey(press(Key::Left), 0, {-400, 400, 5, 0}), -1) << "at least one position";
    // Page times line step is about 4.6e18 here, beyond an int but within 64 bits, so the product
    // can overflow as well as the sum.
    const TrackBarRange whole{-2147483647 - 1, 2147483647, 2147483647, 2147483647};
    EXPECT_EQ(trackBarKey(press(Key::PageUp), 2147483647, whole), 2147483647);
}

struct SpinCase {
    const char* name;
    KeyPress key;
    std::optional<SpinHalf> half;
};

class SpinKeyTest : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinKeyTest, ClicksAHalfOrLeavesTheKey) {
    EXPECT_EQ(spinKey(GetParam().key), GetParam().half);
}

// Shift with the plus still clicks, since some keyboards need it to type one. Ctrl with an arrow
// does not, unlike at the track bar, where it is ignored.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpinKeyTest,
    ::testing::Values(SpinCase{"UpIsTheUpperHalf", press(Key::Up), SpinHalf::Top},
                      SpinCase{"PlusIsTheUpperHalf", press(Key::Plus), SpinHalf::Top},
                      SpinCase{"ShiftPlusAsOnSomeKeyboards", press(Key::Plus, true), SpinHalf::Top},
                      SpinCase{"DownIsTheLowerHalf", press(Key::Down), SpinHalf::Bottom},
                      SpinCase{"MinusIsTheLowerHalf", press(Key::Minus), SpinHalf::Bottom},
                      SpinCase{"CtrlUpIsAShortcut", press(Key::Up, false, true), std::nullopt},
                      SpinCase{"AltDownIsTheSystems", press(Key::Down, false, false, true),
                               std::nullopt},
                      SpinCase{"PageUpIsNone", press(Key::PageUp), std::nullopt},
                      SpinCase{"RightIsNone", press(Key::Right), std::nullopt},
                      SpinCase{"EnterIsNone", press(Key::Enter), std::nullopt}),
    [](const ::testing::TestParamInfo<SpinCase>& row) { return std::string(row.param.name); });

// Held for a while: the press, the first repeat after 400 ms, then every 100 ms; off the
// pressed half the timer goes on without clicking; let go, nothing more.
TEST(SpinRepeatTest, ClicksAtThePressThenAfterTheFirstDelayThenEveryInterval) {
    SpinRepeat repeat;
    EXPECT_FALSE(repeat.isHeld());
    // A step tells the caller whether to click now and how many milliseconds to wait before
    // calling fire.
    const SpinRepeat::Step pressed = repeat.press();
    EXPECT_TRUE(pressed.click);
    EXPECT_EQ(pressed.nextDelayMs, 400);
    EXPECT_TRUE(repeat.isHeld());
    for (int i = 0; i < 3; ++i) {
        // The argument says whether the pointer is over the pressed half.
        const SpinRepeat::Step fired = repeat.fire(true);
        EXPECT_TRUE(fired.click);
        EXPECT_EQ(fired.nextDelayMs, 100);
    }
    const SpinRepeat::Step away = repeat.fire(false);
    EXPECT_FALSE(away.click);
    EXPECT_EQ(away.nextDelayMs, 100) << "the repeat waits for the pointer to come back";
    EXPECT_TRUE(repeat.fire(true).click);
    repeat.release();
    EXPECT_FALSE(repeat.isHeld());
    // A delay of 0 tells the caller to set no further timer, which ends the chain of repeats.
    const SpinRepeat::Step late = repeat.fire(true);
    EXPECT_FALSE(late.click) << "a timer that fires after the release clicks no more";
    EXPECT_EQ(late.nextDelayMs, 0);
    // A new press starts over with the first delay.
    EXPECT_EQ(repeat.press().nextDelayMs, SpinRepeat::FirstDelayMs);
}

}  // namespace
}  // namespace vs
