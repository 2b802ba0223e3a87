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
    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);

Q_SIGNALS:
    void timeout();

private:
    QTimer m_timer;
    int m_interval = 0;
};

}  // namespace vs
