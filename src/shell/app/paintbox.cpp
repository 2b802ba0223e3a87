#include "shell/app/paintbox.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace vs {
namespace {

// The pixel under the mouse: positions can be fractional on scaled screens and negative while
// a drag has left the box, so round down rather than to the nearest.
QPoint pixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {qFloor(p.x()), qFloor(p.y())};
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // the hand cursor follows moves without a pressed button
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    Q_EMIT aboutToPaint();
    if (m_frame == nullptr || m_frame->isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = m_frame->devicePixelRatio();
    if (ratio == devicePixelRatioF() && ratio == std::floor(ratio)) {
        // Only the parts asked for, each a copy of whole device pixels: a new figure repaints
        // a few tiles, not the whole drawing.
        const auto scale = static_cast<int>(ratio);
        for (const QRect& part : event->region()) {
            const QRect pixels(part.topLeft() * scale, part.size() * scale);
            painter.drawImage(part, *m_frame, pixels);
        }
        return;
    }
    // A frame drawn at the screen's fractional ratio is copied pixel for pixel as a whole (Qt
    // clips it to what is asked for); a frame of another ratio is scaled, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != devicePixelRatioF());
    painter.drawImage(0, 0, *m_frame);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = pixelOf(event);
    Q_EMIT mouseDown(event->button(), p.x(), p.y());
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = pixelOf(event);
    Q_EMIT mouseMoved(p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = pixelOf(event);
    Q_EMIT mouseUp(event->button(), p.x(), p.y());
}

void PaintBox::figureChanged() {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vs
