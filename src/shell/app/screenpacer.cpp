#include "shell/app/screenpacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vs {

namespace {

qint64 steadyMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    return started.elapsed();
}

}  // namespace

ScreenPacer::ScreenPacer(QWidget* window, Clock clock)
    : QObject(window), m_window(window), m_clock(clock ? std::move(clock) : Clock(steadyMs)) {
    m_deferred.setSingleShot(true);
    m_deferred.setTimerType(Qt::PreciseTimer);
    connect(&m_deferred, &QTimer::timeout, this, &ScreenPacer::release);
    window->installEventFilter(this);
}

bool ScreenPacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_releasing) {
        return false;
    }
    if (m_deferred.isActive()) {
        return true;  // the request already waiting will show this state too
    }
    const int interval = refreshIntervalMs();
    // Read once: a second reading may already lie past the refresh, and a timer asked for a
    // negative wait never fires, which would keep this request from the screen.
    const qint64 now = m_clock();
    const qint64 since = m_shownOnce ? now - m_shownAt : interval;
    if (since >= interval) {
        m_shownAt = now;
        m_shownOnce = true;
        return false;
    }
    m_deferred.start(static_cast<int>(interval - since));
    return true;
}

// Qt posts no new request while one is outstanding, so the held-back one is made here.
void ScreenPacer::release() {
    m_shownAt = m_clock();
    m_shownOnce = true;
    m_releasing = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
    m_releasing = false;
}

// One refresh of the window's screen, at least 4 ms (250 Hz) and at most 20 ms (50 Hz).
int ScreenPacer::refreshIntervalMs() const {
    const QScreen* screen = m_window->screen();
    const qreal hz = screen != nullptr ? screen->refreshRate() : 60.0;
    const int ms = hz > 0 ? static_cast<int>(std::floor(1000.0 / hz)) : 16;
    return std::clamp(ms, 4, 20);
}

}  // namespace vs
