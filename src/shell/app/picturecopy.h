#pragma once

#include <QImage>
#include <QObject>
#include <functional>

class QWidget;

namespace vs {

// Ctrl+C on the drawing area puts the picture it shows on the clipboard as an image, so that
// a teacher can paste the figure into a worksheet. Nothing is written to disk.
class PictureCopy : public QObject {
    Q_OBJECT
public:
    using PictureSource = std::function<QImage()>;

    // Owned by `drawingArea`; the shortcut works while the drawing area has the focus.
    PictureCopy(QWidget* drawingArea, PictureSource picture);

    // Copies the current picture now; an empty picture leaves the clipboard alone.
    void copy() const;

private:
    PictureSource m_picture;
};

// The part of `frame` that a drawing area of `visible` logical pixels shows from the frame's
// top-left corner, at the frame's own resolution.
QImage visiblePicture(const QImage& frame, QSize visible);

}  // namespace vs
