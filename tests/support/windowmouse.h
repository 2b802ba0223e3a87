#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace QTest {
// Exported by Qt Test, declared only inside its mouse functions.
Q_TESTLIB_EXPORT int defaultMouseDelay();
}  // namespace QTest

namespace vs::test {

// Mouse events through the window system, as Qt Test's QWindow functions send them (its
// buttons held and its clock, so that the two can be mixed), but at exactly the pixel given.
// Qt Test reads a null point as "the middle of the window", so its functions can never reach
// the window's pixel (0, 0); a test whose points are computed must send them here.
namespace windowmouse {

enum class Action { Press, Release, Click, DoubleClick, Move };

inline void send(Action action, QWindow* window, Qt::MouseButton button, QPoint at,
                 Qt::KeyboardModifiers modifiers = {}) {
    QTest::lastMouseTimestamp += qMax(1, QTest::defaultMouseDelay());
    const QPointF global = window->mapToGlobal(QPointF(at));
    const QPointer<QWindow> target(window);
    Qt::MouseButtons& held = QTestPrivate::qtestMouseButtons;
    const auto deliver = [&](QEvent::Type type, Qt::MouseButton which) {
        qt_handleMouseEvent(target, QPointF(at), global, held, which, type, modifiers,
                            QTest::lastMouseTimestamp);
    };
    const auto pressOnce = [&] {
        held.setFlag(button, true);
        deliver(QEvent::MouseButtonPress, button);
    };
    const auto releaseOnce = [&] {
        held.setFlag(button, false);
        deliver(QEvent::MouseButtonRelease, button);
    };
    switch (action) {
        case Action::Press:
            pressOnce();
            break;
        case Action::DoubleClick:
            pressOnce();
            releaseOnce();
            pressOnce();
            releaseOnce();
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
            break;
        case Action::Click:
            pressOnce();
            [[fallthrough]];
        case Action::Release:
            releaseOnce();
            // As Qt Test does: the next press is never taken for a double click.
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
            break;
        case Action::Move:
            deliver(QEvent::MouseMove, Qt::NoButton);
            break;
    }
    QCoreApplication::processEvents();
}

inline void press(QWindow* window, Qt::MouseButton button, QPoint at) {
    send(Action::Press, window, button, at);
}
inline void release(QWindow* window, Qt::MouseButton button, QPoint at) {
    send(Action::Release, window, button, at);
}
inline void click(QWindow* window, Qt::MouseButton button, QPoint at) {
    send(Action::Click, window, button, at);
}
inline void doubleClick(QWindow* window, Qt::MouseButton button, QPoint at) {
    send(Action::DoubleClick, window, button, at);
}
inline void move(QWindow* window, QPoint at) {
    send(Action::Move, window, Qt::NoButton, at);
}

}  // namespace windowmouse
}  // namespace vs::test
