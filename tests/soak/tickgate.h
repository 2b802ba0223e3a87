#pragma once

#include <QObject>

namespace vs {
class IntervalTimer;
}

namespace vs::soak {

// Keeps the animation timer's own clock from ticking while installed. The soak gives the
// ticks itself, at places its random sequence chooses, so that a seed repeats a run exactly
// whatever the machine's speed. The clock is a QTimer held inside the IntervalTimer (a member,
// not a child object); its timer events are recognised by the receiver's address lying within
// the IntervalTimer.
class TickGate : public QObject {
public:
    explicit TickGate(const IntervalTimer* timer);
    ~TickGate() override;
    TickGate(const TickGate&) = delete;
    TickGate& operator=(const TickGate&) = delete;

    int swallowed() const { return m_swallowed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const IntervalTimer* m_timer;
    int m_swallowed = 0;
};

}  // namespace vs::soak
