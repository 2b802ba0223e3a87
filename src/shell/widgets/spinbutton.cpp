#include "shell/widgets/spinbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace vs {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setTimerType(Qt::PreciseTimer);
    connect(&m_repeat, &QTimer::timeout, this, &SpinButton::repeat);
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
    return position.y() < height() / 2.0 ? Half::Top : Half::Bottom;
}

void SpinButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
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
    m_repeat.start(FirstRepeatMs);
    click();
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressed == Half::None) {
        return;
    }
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
    if (m_pressed == Half::None) {
        m_repeat.stop();
        return;
    }
    m_repeat.setInterval(RepeatMs);
    if (m_overPressed) {
        click();
    }
}

void SpinButton::release() {
    m_repeat.stop();
    if (m_pressed != Half::None) {
        m_pressed = Half::None;
        m_overPressed = false;
        update();
    }
}

}  // namespace vs
