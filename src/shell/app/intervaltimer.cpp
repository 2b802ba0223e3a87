/*
 * Wraps a QTimer so that interval 0 stops it, where a plain QTimer would fire on every pass of the
 * event loop.
 */
#include "shell/app/intervaltimer.h"

namespace vs {

IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::timeout);
}

void IntervalTimer::setInterval(int milliseconds) {
    // Negative values count as 0: -5 stops the ticks.
    if (milliseconds < 0) {
        milliseconds = 0;
    }
    if (milliseconds == m_interval) {
        return;
    }
    m_interval = milliseconds;
    if (m_interval == 0) {
        m_timer.stop();
    } else {
        m_timer.start(m_interval);
    }
}

}  // namespace vs
