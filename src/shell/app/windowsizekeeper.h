#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

namespace vs {

// Keeps the window at its designed client size unless it is maximized: the window may be
// maximized and restored, but not resized by dragging its border. On X11 it asks the window
// manager for a window that can be moved, maximized and closed but neither resized nor
// minimized. Whatever a window manager still allows, the content keeps its designed size
// while the window is not maximized, so a drag never resizes the drawing panel (which would
// reset the scene and drop the pupil's points); a size the window was dragged to is taken
// back once it has held still for a moment. A window manager that refuses maximize to a window that
// may not be resized (openbox) is asked again with resizing allowed; there a drag springs back
// in the same way.
class WindowSizeKeeper : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    WindowSizeKeeper(QWidget* window, QWidget* content, QSize designed);

    // Before the window is first mapped.
    void windowShown();
    // After every resize or state change of the window.
    void windowResized();

    static constexpr int SettleMilliseconds = 150;

    // Watches for the window manager's list of what it allows the window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isSpread() const;  // maximized or full screen: the content fills the window
    void revert();

    QWidget* m_window;
    QWidget* m_content;
    QSize m_designed;
    QTimer m_revertTimer;
    int m_attempts = 0;
    bool m_askedForResizing = false;
};

}  // namespace vs
