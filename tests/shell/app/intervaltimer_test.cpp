// The animation's timer: interval 0 means no ticks, a new interval restarts the period and
// the same one again changes nothing.
#include "shell/app/intervaltimer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace vs {
namespace {

TEST(IntervalTimerTest, IntervalZeroStopsTheTicks) {
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    EXPECT_EQ(timer.Interval(), 0);
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), 0);

    timer.setInterval(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 5000));
    timer.setInterval(0);
    const qsizetype stoppedAt = ticks.count();
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), stoppedAt);
}

TEST(IntervalTimerTest, ANegativeIntervalIsZero) {
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    timer.setInterval(5);
    timer.setInterval(-7);
    EXPECT_EQ(timer.Interval(), 0);
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), 0);
}

// The periods are long so that a loaded machine can only make ticks late, never early: each
// check below fails only if the period was (or was not) restarted.
TEST(IntervalTimerTest, TheSameIntervalAgainKeepsThePeriodRunning) {
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    timer.setInterval(400);
    QTest::qWait(300);
    ASSERT_EQ(ticks.count(), 0);
    const qint64 again = clock.elapsed();
    timer.setInterval(400);
    // Kept, the tick is due at 400 ms; restarted, it would be due 400 ms after `again`.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() > 0; }, 5000));
    EXPECT_LT(clock.elapsed(), again + 400);
}

TEST(IntervalTimerTest, ANewIntervalRestartsThePeriod) {
    IntervalTimer timer;
    QSignalSpy ticks(&timer, &IntervalTimer::timeout);
    timer.setInterval(400);
    QTest::qWait(300);
    ASSERT_EQ(ticks.count(), 0);
    timer.setInterval(401);
    // Not restarted, the tick would come about 100 ms from here.
    QTest::qWait(250);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() > 0; }, 5000));
}

}  // namespace
}  // namespace vs
