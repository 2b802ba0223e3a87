#pragma once

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <functional>

namespace vs::test {

// Processes events until the condition holds or the time is up; true if it holds.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}

// A mouse move with the given buttons held, delivered like one from the window system.
inline void moveMouse(QWidget* widget, QPoint position, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, QPointF(position), widget->mapToGlobal(QPointF(position)),
                     Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline QRgb rgbOf(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFFU;
}

}  // namespace vs::test
