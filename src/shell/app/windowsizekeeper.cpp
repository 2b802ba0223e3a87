/*
 * Keeps a window at its designed size unless it is maximized or full screen, when the content is
 * stretched to fill it. A resize to another size starts a timer, and its expiry asks for the
 * designed size again, a limited number of times. On X11 an event filter also waits for the window
 * manager to disallow maximizing and then requests it once.
 */
#include "shell/app/windowsizekeeper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "shell/app/x11windowhints.h"

namespace vs {

WindowSizeKeeper::WindowSizeKeeper(QWidget* window, QWidget* content, QSize designed)
    : QObject(window), m_window(window), m_content(content), m_designed(designed) {
    m_revertTimer.setSingleShot(true);
    m_revertTimer.setInterval(SettleMilliseconds);
    connect(&m_revertTimer, &QTimer::timeout, this, &WindowSizeKeeper::revert);
}

void WindowSizeKeeper::windowShown() {
    requestMaximizableWindow(m_window, false);
    if (onX11()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool WindowSizeKeeper::nativeEventFilter(const QByteArray& eventType, void* message,
                                         qintptr* /*result*/) {
    // Once the request has been made this flag ends the work for good. The result is false on each
    // path, so Qt still receives the event.
    if (m_askedForResizing || eventType != "xcb_generic_event_t" ||
        !isAllowedActionsChange(message, m_window)) {
        return false;
    }
    const std::optional<bool> maximizable = x11MaximizeAllowed(m_window);
    if (maximizable.has_value() && !*maximizable) {
        m_askedForResizing = true;
        requestMaximizableWindow(m_window, true);
    }
    return false;
}

bool WindowSizeKeeper::isSpread() const {
    return (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void WindowSizeKeeper::windowResized() {
    if (isSpread()) {
        m_revertTimer.stop();
        m_content->setGeometry(m_window->rect());
        return;
    }
    m_content->setGeometry(QRect(QPoint(0, 0), m_designed));
    if (m_window->windowState() & Qt::WindowMinimized) {
        return;
    }
    // Qt's size and the X server's can differ, so both are checked; an unknown X size counts as a
    // match. Starting a running timer restarts it, so the wait begins anew with each such resize.
    if (m_window->size() != m_designed ||
        x11ClientSize(m_window).value_or(m_designed) != m_designed) {
        m_attempts = 0;
        m_revertTimer.start();
    }
}

// Runs once a window manager's own resize has settled: during it, the window's requests are
// ignored. Retries a few times until the real window has the designed size again.
void WindowSizeKeeper::revert() {
    // The state may have changed while the timer ran.
    if (isSpread() || (m_window->windowState() & Qt::WindowMinimized)) {
        return;
    }
    const bool qtAgrees = m_window->size() == m_designed;
    const bool xAgrees = x11ClientSize(m_window).value_or(m_designed) == m_designed;
    if (qtAgrees && xAgrees) {
        return;
    }
    if (qtAgrees) {
        x11RequestClientSize(m_window, m_designed);  // Qt would take a resize to its size as done
    } else {
        m_window->resize(m_designed);
    }
    // The first nine requests start the timer again and the tenth does not. Only windowResized
    // sets the count back to zero.
    if (++m_attempts < 10) {
        m_revertTimer.start();
    }
}

}  // namespace vs
