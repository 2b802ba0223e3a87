#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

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
    explicit ScreenPacer(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();
    int refreshIntervalMs() const;

    QWidget* m_window;
    QTimer m_deferred;
    QElapsedTimer m_sinceShown;
    bool m_releasing = false;
};

}  // namespace vs
