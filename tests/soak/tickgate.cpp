/*
 * Watches events through the application object and drops the timer events of a QTimer picked out
 * by its address, counting each one dropped.
 */
#include "tickgate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdint>

#include "shell/app/intervaltimer.h"

namespace vs::soak {

TickGate::TickGate(const IntervalTimer* timer) : m_timer(timer) {
    QCoreApplication::instance()->installEventFilter(this);
}

TickGate::~TickGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TickGate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Timer || qobject_cast<QTimer*>(watched) == nullptr) {
        return false;
    }
    // Compared as integers, because ordering pointers to unrelated objects with < has no specified
    // result.
    const auto begin = reinterpret_cast<std::uintptr_t>(m_timer);
    const auto at = reinterpret_cast<std::uintptr_t>(watched);
    if (at >= begin && at < begin + sizeof(IntervalTimer)) {
        ++m_swallowed;
        return true;
    }
    return false;
}

}  // namespace vs::soak
