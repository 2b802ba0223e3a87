#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "support/waituntil.h"

namespace vs::test {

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
