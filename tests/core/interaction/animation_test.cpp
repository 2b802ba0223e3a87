// One animation step: the slider position it asks for and when it turns round.
#include "core/interaction/animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace vs {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// The range is given as position, minimum, maximum. The direction before the step and the one
// after it are separate members because a step may change it.
struct StepCase {
    std::string name;
    SliderRange slider;
    int stepWidth;
    bool forward;
    int expected;  // unclamped: the slider clamps it
    bool forwardAfter;
};

class AnimationStepCases : public ::testing::TestWithParam<StepCase> {};

// The direction is passed by reference and changed by the call, so a copy of the row's value goes
// in and is compared afterwards.
TEST_P(AnimationStepCases, GivesTheUnclampedPositionAndTurnsAtTheEnds) {
    const StepCase& c = GetParam();
    bool direction = c.forward;
    EXPECT_EQ(animationStep(c.slider, c.stepWidth, direction), c.expected);
    EXPECT_EQ(direction, c.forwardAfter);
}

// The turn depends on the position asked for, not on the one left: from 398 a step asks for 399
// and goes on, from 399 it asks for 400 and turns. Either end turns either direction, so width 0
// at -400 turns a forward run backward. At the limits of int the sum stops at the limit instead of
// overflowing: IntMax - 5 + 20 gives IntMax.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnimationStepCases,
    ::testing::Values(
        StepCase{"ForwardInside", {0, -400, 400}, 1, true, 1, true},
        StepCase{"BackwardInside", {0, -400, 400}, 1, false, -1, false},
        StepCase{"ReachingTheMaximumTurns", {399, -400, 400}, 1, true, 400, false},
        StepCase{"ReachingTheMinimumTurns", {-399, -400, 400}, 1, false, -400, true},
        StepCase{"OneBeforeTheEndKeepsGoing", {398, -400, 400}, 1, true, 399, true},
        StepCase{"PassingTheEndTurnsUnclamped", {399, -400, 400}, 7, true, 406, false},
        StepCase{"AtTheEndForwardTurnsFirst", {400, -400, 400}, 1, true, 401, false},
        StepCase{"AtTheEndBackwardMovesAway", {400, -400, 400}, 7, false, 393, false},
        StepCase{"WidthZeroInsideStays", {10, -400, 400}, 0, true, 10, true},
        StepCase{"WidthZeroAtTheMaximumTurns", {400, -400, 400}, 0, true, 400, false},
        StepCase{"WidthZeroAtTheMinimumTurns", {-400, -400, 400}, 0, false, -400, true},
        StepCase{"WidthZeroAtTheMinimumTurnsForward", {-400, -400, 400}, 0, true, -400, false},
        StepCase{"TopOfTheIntegerRange", {IntMax - 5, 0, IntMax}, 20, true, IntMax, false},
        StepCase{"BottomOfTheIntegerRange", {IntMin + 5, IntMin, 0}, 20, false, IntMin, true}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return row.param.name; });

// The positions a track bar of -400..400 takes, starting at 0 forward: each step's value is
// clamped as the slider does.
std::vector<int> run(int stepWidth, int steps, bool& direction) {
    SliderRange slider{0, -400, 400};
    std::vector<int> positions;
    for (int i = 0; i < steps; ++i) {
        // The clamped position feeds the next step. The direction belongs to the caller and
        // carries over from step to step, so the caller can check it after the run.
        slider.position = std::clamp(animationStep(slider, stepWidth, direction), -400, 400);
        positions.push_back(slider.position);
    }
    return positions;
}

TEST(AnimationStepTest, StepWidthOneSweepsBetweenTheEnds) {
    bool direction = true;
    // Index i holds the position after i + 1 steps: 400 steps up end at index 399, 800 down at
    // index 1199, and 402 more up give -400 + 402 = 2 at index 1601. Two turns leave the direction
    // forward again.
    const std::vector<int> positions = run(1, 1602, direction);
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[398], 399);
    EXPECT_EQ(positions[399], 400);
    EXPECT_EQ(positions[400], 399);
    EXPECT_EQ(positions[1199], -400);
    EXPECT_EQ(positions[1200], -399);
    EXPECT_EQ(positions[1601], 2);
    EXPECT_TRUE(direction);
    // Never two equal positions in a row: the turn costs no step.
    EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end());
}

TEST(AnimationStepTest, StepWidthSevenStopsAtTheEndAndComesBack) {
    bool direction = true;
    const std::vector<int> positions = run(7, 60, direction);
    // 57 steps reach 399; the next asks for 406, which the slider holds at 400.
    EXPECT_EQ(positions[55], 392);
    EXPECT_EQ(positions[56], 399);
    // The step that asks for 406 also turns, so the next one counts from the clamped 400 to 393.
    // The way back therefore takes other positions than the way up, which passed 399 and 392.
    EXPECT_EQ(positions[57], 400);
    EXPECT_EQ(positions[58], 393);
    EXPECT_EQ(positions[59], 386);
    EXPECT_FALSE(direction);
}

}  // namespace
}  // namespace vs
