/*
 * Paints a button of two halves and turns a held left press into repeated clicks. A press records
 * its half, asks SpinRepeat for a step, starts the single-shot timer and emits the half's signal;
 * each timeout asks SpinRepeat again and rearms the timer. Letting go, disabling and hiding all
 * end the press through release().
 */
#include "shell/widgets/spinbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

namespace vs {
namespace {

class PreciseRepeatTimer final : public SpinRepeatTimer {
public:
    PreciseRepeatTimer() {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &SpinRepeatTimer::fired);
    }
    void start(int delayMs) override { m_timer.start(delayMs); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setRepeatTimer(std::make_unique<PreciseRepeatTimer>());
}

SpinButton::~SpinButton() = default;

// A null timer is ignored, so m_timer is set from construction on. The old timer is destroyed
// here, and its connection goes with it.
void SpinButton::setRepeatTimer(std::unique_ptr<SpinRepeatTimer> timer) {
    if (!timer) {
        return;
    }
    if (m_timer) {
        m_timer->stop();
    }
    m_timer = std::move(timer);
    connect(m_timer.get(), &SpinRepeatTimer::fired, this, &SpinButton::repeat);
}

SpinButton::Half SpinButton::pressedHalf() const {
    return m_pressed;
}

QSize SpinButton::sizeHint() const {
    return {20, 20};
}

SpinButton::Half SpinButton::halfAt(QPointF position) const {
    if (!QRectF(rect()).contains(position)) {
        return Half::None;
    }
    // At height 21 the split is 10.5, so y = 10.4 is Top and y = 10.5 is Bottom.
    return position.y() < height() / 2.0 ? Half::Top : Half::Bottom;
}

void SpinButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // An odd height gives its spare pixel to the lower half: 21 becomes 10 and 11.
    const int upperHeight = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), upperHeight),
                            QRect(0, upperHeight, width(), height() - upperHeight)};
    const Half kinds[] = {Half::Top, Half::Bottom};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        const bool down = m_pressed == kinds[i] && m_overPressed;
        button.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption arrow;
        arrow.initFrom(this);
        // A half 10 pixels high gets an inset of 2; below 10 the inset stays at 1.
        const int inset = std::max(1, halves[i].height() / 5);
        arrow.rect = halves[i].adjusted(inset, inset, -inset, -inset);
        if (down) {
            arrow.rect.translate(1, 1);
        }
        style()->drawPrimitive(
            kinds[i] == Half::Top ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
            &arrow, &painter, this);
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_pressed != Half::None) {
        event->ignore();
        return;
    }
    const Half half = halfAt(event->position());
    if (half == Half::None) {
        return;
    }
    m_pressed = half;
    m_overPressed = true;
    update();
    const SpinRepeat::Step step = m_repeat.press();
    // The timer starts before the click because a handler may end the press: release() then stops
    // it, whereas a later start would set it running again with no half pressed.
    m_timer->start(step.nextDelayMs);
    if (step.click) {
        click();
    }
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressed == Half::None) {
        return;
    }
    // Leaving the half does not end the press; it raises the button's look and is passed to
    // SpinRepeat at the next timeout.
    const bool over = halfAt(event->position()) == m_pressed;
    if (over != m_overPressed) {
        m_overPressed = over;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        release();
    }
}

void SpinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        release();
    }
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
    release();
    QWidget::hideEvent(event);
}

void SpinButton::click() {
    // A handler may hide or disable the button, which ends the press.
    if (m_pressed == Half::Top) {
        Q_EMIT topClick();
    } else if (m_pressed == Half::Bottom) {
        Q_EMIT bottomClick();
    }
}

void SpinButton::repeat() {
    const SpinRepeat::Step step = m_repeat.fire(m_overPressed);
    // Without a positive delay the single-shot timer stays idle. It is rearmed before the click,
    // as in mousePressEvent.
    if (step.nextDelayMs > 0) {
        m_timer->start(step.nextDelayMs);
    }
    if (step.click) {
        click();
    }
}

void SpinButton::release() {
    m_repeat.release();
    m_timer->stop();
    // Also reached with nothing pressed, such as on hiding, when no repaint is needed.
    if (m_pressed != Half::None) {
        m_pressed = Half::None;
        m_overPressed = false;
        update();
    }
}

}  // namespace vs
