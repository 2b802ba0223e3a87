/*
 * Checks how many animation steps are due when a timer asks at uneven times. A restart sets the
 * delay, and the first ask after it yields one step whatever the clock says. Later asks yield the
 * whole delays elapsed, and the remainder counts towards the next ask.
 */
#include "core/interaction/animationpace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vs {
namespace {

// A timer asks at these times (microseconds) with this delay; these steps are due each time.
struct PaceCase {
    const char* name;
    int delayMs;
    std::vector<std::int64_t> times;
    std::vector<int> steps;
};

class AnimationPaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(AnimationPaceTest, StepsFollowTheElapsedTime) {
    const PaceCase& c = GetParam();
    AnimationPace pace;
    pace.restart(c.delayMs);
    std::vector<int> steps;
    for (const std::int64_t time : c.times) {
        steps.push_back(pace.stepsDue(time));
    }
    EXPECT_EQ(steps, c.steps);
}

// At 1 ms, 16667 yields 16 steps and leaves 667 microseconds, so 33333 yields 17. A clock going
// back leaves the count's base alone: 105000 is measured from 100000. After the gap of nearly a
// minute one step is due, not 5995, and counting resumes from there.
INSTANTIATE_TEST_SUITE_P(
    Timers, AnimationPaceTest,
    ::testing::Values(
        PaceCase{"OnTime", 20, {5000, 25000, 45000, 65000}, {1, 1, 1, 1}},
        PaceCase{"EarlyAsksGetNothing", 20, {0, 10000, 19999, 20000}, {1, 0, 0, 1}},
        PaceCase{"LateTimerCatchesUp", 1, {0, 10000, 10500, 13200}, {1, 10, 0, 3}},
        PaceCase{"MillisecondTimerAtAFrameRate", 1, {0, 16667, 33333, 50000}, {1, 16, 17, 17}},
        PaceCase{"ClockBackwardsTakesNothing", 5, {100000, 90000, 105000}, {1, 0, 1}},
        PaceCase{"AfterASleepOnlyOneStep", 10, {0, 50000, 60000000, 60010000}, {1, 5, 1, 1}},
        PaceCase{"ZeroDelayCountsAsOneMillisecond", 0, {0, 3000}, {1, 3}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AnimationPaceTest, ARestartCountsAfreshWithTheNewDelay) {
    AnimationPace pace;
    pace.restart(1);
    EXPECT_EQ(pace.stepsDue(0), 1);
    EXPECT_EQ(pace.stepsDue(10000), 10);
    pace.restart(50);
    EXPECT_EQ(pace.stepsDue(10500), 1) << "the first tick after a restart";
    EXPECT_EQ(pace.stepsDue(59000), 0);
    EXPECT_EQ(pace.stepsDue(60500), 1);
    EXPECT_EQ(pace.stepsDue(1060500), 20) << "a second at 50 ms";
}

}  // namespace
}  // namespace vs
