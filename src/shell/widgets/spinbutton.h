#pragma once

#include <QObject>
#include <QWidget>
#include <memory>

#include "core/frontend/spinrepeat.h"

namespace vs {

// What times a spin button's repeat: a single-shot timer that fires once after each delay it
// is started with. The button's own runs on a precise QTimer; a test may give it one of its
// own that fires when the test says.
class SpinRepeatTimer : public QObject {
    Q_OBJECT
public:
    virtual void start(int delayMs) = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void fired();
};

// A small up/down button: a press on the upper half raises topClick(), on the lower half
// bottomClick(). Held down, the click repeats as the core's SpinRepeat says: after
// FirstRepeatMs and then every RepeatMs while the mouse stays over the pressed half.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Half { None, Top, Bottom };

    static constexpr int FirstRepeatMs = SpinRepeat::FirstDelayMs;
    static constexpr int RepeatMs = SpinRepeat::IntervalMs;

    explicit SpinButton(QWidget* parent = nullptr);
    ~SpinButton() override;

    // The half being clicked while the topClick/bottomClick handlers run (None when idle).
    Half pressedHalf() const;

    // Replaces the timer of the repeat; the button owns it.
    void setRepeatTimer(std::unique_ptr<SpinRepeatTimer> timer);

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

    std::unique_ptr<SpinRepeatTimer> m_timer;
    SpinRepeat m_repeat;
    Half m_pressed = Half::None;
    bool m_overPressed = false;  // the mouse is over the pressed half
};

}  // namespace vs
