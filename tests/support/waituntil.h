#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace vs::test {

// Processes events until the condition holds or the time is up; true if it holds.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QTest::qWait(2);
    }
    return true;
}

}  // namespace vs::test
