// The animation's timer: interval 0 means no ticks, a new interval restarts the period and
// the same one again changes nothing.
#include "shell/app/intervaltimer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace vs {
namespace {

constexpr int Period = 400;

// Waits until the running period has less than `left` milliseconds to go.
bool waitUntilLeft(const IntervalTimer& timer, int left) {
    return QTest::qWaitFor([&] { return timer.remainingTime() < left; }, 5000);
}

TEST(IntervalTimerTest, IntervalZeroStopsTheTicks) {
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_FALSE(timer.isActive());

    timer.setInterval(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 5000));
    timer.setInterval(0);
    EXPECT_FALSE(timer.isActive());
    const qsizetype stoppedAt = ticks.count();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks.count(), stoppedAt);
}

TEST(IntervalTimerTest, ANegativeIntervalIsZero) {
    IntervalTimer timer;
    timer.setInterval(5);
    timer.setInterval(-7);
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_FALSE(timer.isActive());
}

// The period's time left tells whether it was restarted: a loaded machine can only make the
// wait longer, never the period shorter.
TEST(IntervalTimerTest, TheSameIntervalAgainKeepsThePeriodRunning) {
    IntervalTimer timer;
    timer.setInterval(Period);
    ASSERT_TRUE(waitUntilLeft(timer, Period - 100));
    timer.setInterval(Period);
    EXPECT_LT(timer.remainingTime(), Period - 100);
}

TEST(IntervalTimerTest, ANewIntervalRestartsThePeriod) {
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    timer.setInterval(Period);
    ASSERT_TRUE(waitUntilLeft(timer, Period - 100));
    timer.setInterval(Period + 1);
    EXPECT_GT(timer.remainingTime(), Period - 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() > 0; }, 5000));
}

}  // namespace
}  // namespace vs
