#pragma once

#include <QObject>
#include <QTimer>

namespace vs {

// A timer whose interval 0 means "no ticks". Setting a new interval restarts the period;
// setting the same one again changes nothing. Ticks are precise to the millisecond.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent = nullptr);
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    // Whether a tick is due, and in how many milliseconds (-1 when none is).
    bool isActive() const { return m_timer.isActive(); }
    int remainingTime() const { return m_timer.remainingTime(); }

Q_SIGNALS:
    void timeout();

private:
    QTimer m_timer;
    int m_interval = 0;
};

}  // namespace vs
