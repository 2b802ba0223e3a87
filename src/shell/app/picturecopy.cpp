/*
 * Puts the visible part of the drawing on the clipboard: copy asks its source for the picture when
 * the shortcut fires, and visiblePicture crops a frame to the area on show.
 */
#include "shell/app/picturecopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <QtMath>
#include <utility>

namespace vs {

PictureCopy::PictureCopy(QWidget* drawingArea, PictureSource picture)
    : QObject(drawingArea), m_picture(std::move(picture)) {
    setObjectName(QStringLiteral("PictureCopy"));
    auto* shortcut = new QShortcut(QKeySequence::Copy, drawingArea);
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, &PictureCopy::copy);
}

void PictureCopy::copy() const {
    const QImage picture = m_picture ? m_picture() : QImage();
    if (!picture.isNull()) {
        QGuiApplication::clipboard()->setImage(picture);
    }
}

QImage visiblePicture(const QImage& frame, QSize visible) {
    if (frame.isNull() || visible.isEmpty()) {
        return {};
    }
    // A frame drawn for a high-density screen holds more device pixels per logical pixel.
    const qreal ratio = frame.devicePixelRatio();
    // Rounded up to keep a partly covered pixel: 301 logical pixels at ratio 1.5 give 451.5, so
    // 452. The intersection stops QImage::copy from adding blank pixels beyond the frame.
    const QRect shown(0, 0, qCeil(visible.width() * ratio), qCeil(visible.height() * ratio));
    return frame.copy(shown.intersected(frame.rect()));
}

}  // namespace vs
