#include "shell/widgets/paintbox.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <cstddef>
#include <cstring>

namespace vs {
namespace {

// The pixel under the mouse: positions can be fractional on scaled screens and negative while
// a drag has left the box, so round down rather than to the nearest.
QPoint pixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {qFloor(p.x()), qFloor(p.y())};
}

// Opaque 32-bit pixels in one word each, as the frame bitmap holds them.
bool isWordImage(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // the hand cursor follows moves without a pressed button
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

// Copies the asked-for parts of the frame into the window's backing store row by row, when
// the painter writes into a 32-bit image at the frame's own resolution: a few tiles of a new
// figure then cost a few short copies, where QPainter would hand a large one to its threads.
bool PaintBox::copyStraight(QPainter& painter) const {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    auto* target = static_cast<QImage*>(device);
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = m_frame->devicePixelRatio();
    const QRegion clip = engine->systemClip();
    if (!isWordImage(target->format()) || toDevice.type() > QTransform::TxScale ||
        toDevice.m11() != ratio || toDevice.m22() != ratio || clip.isEmpty()) {
        return false;
    }
    const QPoint origin(qRound(toDevice.dx()), qRound(toDevice.dy()));
    const QRect frame(origin, m_frame->size());
    for (const QRect& part : clip) {
        const QRect pixels = part & frame & target->rect();
        const auto bytes = static_cast<std::size_t>(pixels.width()) * 4;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            std::memcpy(target->scanLine(y) + std::ptrdiff_t{pixels.left()} * 4,
                        m_frame->constScanLine(y - origin.y()) +
                            std::ptrdiff_t{pixels.left() - origin.x()} * 4,
                        bytes);
        }
    }
    return true;
}

void PaintBox::paintEvent(QPaintEvent* /*event*/) {
    Q_EMIT aboutToPaint();
    if (m_frame == nullptr || m_frame->isNull()) {
        return;
    }
    QPainter painter(this);
    if (m_frame->devicePixelRatio() == devicePixelRatioF() && isWordImage(m_frame->format()) &&
        copyStraight(painter)) {
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A frame drawn at the screen's ratio is copied pixel for pixel; a frame of another ratio
    // is scaled, smoothly.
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

void PaintBox::keyPressEvent(QKeyEvent* event) {
    if (m_keys && m_keys(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);  // not the drawing's: it goes on to the window
}

}  // namespace vs
