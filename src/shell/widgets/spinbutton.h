#pragma once

#include <QTimer>
#include <QWidget>

namespace vs {

// A small up/down button: a press on the upper half raises topClick(), on the lower half
// bottomClick(). Held down, the click repeats after FirstRepeatMs and then every RepeatMs
// while the mouse stays over the pressed half.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Half { None, Top, Bottom };

    static constexpr int FirstRepeatMs = 400;
    static constexpr int RepeatMs = 100;

    explicit SpinButton(QWidget* parent = nullptr);

    // The half being clicked while the topClick/bottomClick handlers run (None when idle).
    Half pressedHalf() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void topClick();
    void bottomClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Half halfAt(QPointF position) const;
    void click();
    void repeat();
    void release();

    QTimer m_repeat;
    Half m_pressed = Half::None;
    bool m_overPressed = false;  // the mouse is over the pressed half
};

}  // namespace vs
