#pragma once

#include <QWidget>

class QImage;

namespace vs {

// The drawing surface. It shows the frame bitmap at its top-left corner and reports its paint
// and mouse events; the second press of a double click arrives as an ordinary press.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    void setFrame(const QImage* frame) { m_frame = frame; }

Q_SIGNALS:
    void aboutToPaint();
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* m_frame = nullptr;
};

}  // namespace vs
