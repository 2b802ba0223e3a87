#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QImage;
class QKeyEvent;
class QPainter;

namespace vs {

// The drawing surface. It shows the frame bitmap at its top-left corner and reports its paint
// and mouse events; the second press of a double click arrives as an ordinary press.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    void setFrame(const QImage* frame) { m_frame = frame; }

    // The figure in words, for a screen reader, asked for when it is read.
    using Describer = std::function<QString()>;
    void setDescriber(Describer describer) { m_describe = std::move(describer); }
    QString figureText() const { return m_describe ? m_describe() : QString(); }
    // Tells assistive technology that the figure, and so the description, has changed.
    void figureChanged();
    // Takes the keys pressed on the drawing: true for a key it took, which goes no further.
    using KeyHandler = std::function<bool(const QKeyEvent&)>;
    void setKeyHandler(KeyHandler handler) { m_keys = std::move(handler); }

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool copyStraight(QPainter& painter) const;

    const QImage* m_frame = nullptr;
    Describer m_describe;
    KeyHandler m_keys;
};

}  // namespace vs
