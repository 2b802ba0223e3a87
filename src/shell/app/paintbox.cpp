#include "shell/app/paintbox.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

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

void PaintBox::paintEvent(QPaintEvent* /*event*/) {
    Q_EMIT aboutToPaint();
    if (m_frame == nullptr || m_frame->isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A frame drawn at the screen's device pixel ratio is copied pixel for pixel; on a screen
    // with a fractional ratio it is scaled, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          m_frame->devicePixelRatio() != devicePixelRatioF());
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
