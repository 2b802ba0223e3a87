#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace vs {

// Brings a window's changes to the screen no more often than the screen refreshes. Every frame
// is still drawn as the scene changes, and every control still takes its new state at once;
// only Qt's request to repaint the window and copy it to the screen is held back when the last
// copy is less than one refresh old, and then made once that refresh has passed, showing the
// newest state. A fast animation (a tick every millisecond) thus spends its time on its steps,
// not on copies the screen cannot show.
class ScreenPacer final : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; a steady clock unless a test gives its own.
    using Clock = std::function<qint64()>;

    explicit ScreenPacer(QWidget* window, Clock clock = {});

    // A repaint is being held back until the refresh has passed.
    bool isHolding() const { return m_deferred.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();
    int refreshIntervalMs() const;

    QWidget* m_window;
    Clock m_clock;
    QTimer m_deferred;
    qint64 m_shownAt = 0;
    bool m_shownOnce = false;
    bool m_releasing = false;
};

}  // namespace vs
