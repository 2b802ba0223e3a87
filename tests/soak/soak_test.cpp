// A long seeded random sequence of the pupil's events on the real lesson window (see
// SoakDriver), under the sanitizers in the asan build. After every event the window must agree
// with the reference model: the point store slot by slot, the drag, the sliders, the
// animation, the switches, the table's cells, a finite scale. Over the run the memory in use
// must not grow.
//
//   VS_SOAK_EVENTS  number of events (default 50000)
//   VS_SOAK_SEED    seed of the sequence (default: a fresh one, printed; set it to repeat a run)
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "heapgauge.h"
#include "shell/app/tfinter.h"
#include "soakdriver.h"
#include "support/activewindow.h"
#include "support/windowprobe.h"
#include "tickgate.h"

namespace vs::soak {
namespace {

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

// Messages are counted, each text printed once, and summed up at the end, so that a run of
// thousands of events keeps a readable log. Any warning fails the run.
QtMessageHandler previousHandler = nullptr;
std::map<QString, long> messageCounts;
std::map<QString, long> warningCounts;
void countMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ++warningCounts[message];
    }
    if (messageCounts[message]++ == 0) {
        previousHandler(type, context, message);
    }
}
void printMessageCounts() {
    for (const auto& [message, count] : messageCounts) {
        std::printf("soak: %ld x \"%s\"\n", count, qPrintable(message));
    }
}
std::string warningsSeen() {
    std::string all;
    for (const auto& [message, count] : warningCounts) {
        all += std::to_string(count) + " x " + message.toStdString() + "\n";
    }
    return all;
}

// The memory in use is sampled every so many events while the window has its designed size
// (a maximized window holds a larger frame bitmap), and once more at the end. The least of the
// samples soon after the warm-up (or the first one after it) is compared with the least of the
// last ones: noise from caches and an open editor comes and goes, memory that is never given
// back stays.
class HeapTrend {
public:
    explicit HeapTrend(std::uint64_t events) : m_events(events) {}

    void sample(std::uint64_t event, bool designedSize) {
        if (!designedSize || event % 50 != 0 || event < warmUp()) {
            return;
        }
        const std::size_t bytes = liveHeapBytes();
        if (event < warmUp() + m_events / 10 || m_early == SIZE_MAX) {
            m_early = std::min(m_early, bytes);
        } else if (event >= m_events - m_events / 10) {
            m_late = std::min(m_late, bytes);
        }
    }
    // After the last event, with the window at its designed size.
    void finish() { m_late = std::min(m_late, liveHeapBytes()); }

    bool measured() const { return m_early != SIZE_MAX; }
    long long growth() const {
        return static_cast<long long>(m_late) - static_cast<long long>(m_early);
    }
    std::size_t early() const { return m_early; }

private:
    std::uint64_t warmUp() const { return std::min<std::uint64_t>(2000, m_events / 5); }

    std::uint64_t m_events;
    std::size_t m_early = SIZE_MAX;
    std::size_t m_late = SIZE_MAX;
};

std::string describe(const std::vector<std::string>& mismatches) {
    std::string all;
    for (const std::string& line : mismatches) {
        all += "  " + line + "\n";
    }
    return all;
}

TEST(Soak, RandomEventsKeepTheWindowInStepWithTheModel) {
    const std::uint64_t events = environmentNumber("VS_SOAK_EVENTS", 50000);
    const std::uint64_t seed = environmentNumber("VS_SOAK_SEED", freshSeed());
    std::printf("soak: %llu events, seed %llu (VS_SOAK_SEED=%llu repeats this run)\n",
                static_cast<unsigned long long>(events), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    TFInter window;
    ASSERT_TRUE(test::showActive(window));
    previousHandler = qInstallMessageHandler(countMessages);
    const TickGate gate(&WindowProbe::animationTimer(window));
    SoakDriver driver(window, seed);
    ASSERT_EQ(describe(driver.check()), "") << "before the first event";

    const QSize designed(DesignedClientWidth, DesignedClientHeight);
    HeapTrend heap(events);
    QElapsedTimer clock;
    clock.start();
    for (std::uint64_t event = 1; event <= events; ++event) {
        driver.step();
        const std::vector<std::string> mismatches = driver.check();
        if (!mismatches.empty()) {
            qInstallMessageHandler(previousHandler);
            printMessageCounts();
            FAIL() << "seed " << seed << " (VS_SOAK_SEED=" << seed << "), event " << event << " of "
                   << events << ":\n"
                   << describe(mismatches) << "the last events, oldest first:\n"
                   << driver.recentEvents();
        }
        heap.sample(event, window.size() == designed);
    }
    driver.restoreDesignedSize();
    const std::string atTheEnd = describe(driver.check());
    heap.finish();
    qInstallMessageHandler(previousHandler);
    printMessageCounts();
    ASSERT_EQ(atTheEnd, "") << "seed " << seed << ", after the last event";
    EXPECT_EQ(warningsSeen(), "") << "seed " << seed << ": Qt warned";
    std::printf("soak: %s\n", driver.report().c_str());
    std::printf("soak: %llu events in %.1f s, seed %llu\n", static_cast<unsigned long long>(events),
                clock.elapsed() / 1000.0, static_cast<unsigned long long>(seed));
    if (heap.measured()) {
        std::printf("soak: memory in use after the warm-up %zu bytes, growth since %lld bytes\n",
                    heap.early(), heap.growth());
        // Caches filling up stay far below this (a run grows by some 10 to 80 kB); one lost
        // frame bitmap (2.3 MB) exceeds it, and so does a loss of a few hundred bytes per event
        // over 10,000 events, or of a few bytes per event over a million.
        EXPECT_LT(heap.growth(), 2LL * 1024 * 1024) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vs::soak
