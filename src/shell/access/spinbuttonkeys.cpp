/*
 * Turns key presses on a spin button into synthetic mouse clicks. The event filter asks the core
 * which half a key stands for, and click then sends a press and a release to the middle of that
 * half. click is static, so it also serves callers that have no filter object.
 */
#include "shell/access/spinbuttonkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

#include "core/frontend/spinkeys.h"
#include "shell/widgets/keypressof.h"

namespace vs {

SpinButtonKeys::SpinButtonKeys(SpinButton* button) : QObject(button), m_button(button) {
    button->installEventFilter(this);
}

void SpinButtonKeys::click(SpinButton* button, SpinButton::Half half) {
    if (button == nullptr || half == SpinButton::Half::None || !button->isEnabled()) {
        return;
    }
    const int upper = button->height() / 2;
    // With a height of 21, upper is 10, so the top click lands at y = 5 and the bottom one at (10
    // + 21) / 2 = 15.5.
    const QPointF at(button->width() / 2.0, half == SpinButton::Half::Top
                                                ? upper / 2.0
                                                : (upper + button->height()) / 2.0);
    const QPointF global = button->mapToGlobal(at);
    QPointer<SpinButton> alive(button);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    // The handler may have hidden or destroyed the button; a hidden button has let go already.
    if (alive.isNull()) {
        return;
    }
    // The buttons argument is the state after the event, hence LeftButton for the press and
    // NoButton here.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(alive.data(), &release);
}

bool SpinButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_button || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const std::optional<SpinHalf> half = spinKey(keyPressOf(*static_cast<QKeyEvent*>(event)));
    if (!half.has_value()) {
        // False lets a key that means nothing here reach the button's own key handling.
        return false;
    }
    click(m_button, *half == SpinHalf::Top ? SpinButton::Half::Top : SpinButton::Half::Bottom);
    // No member may be used after the click: this filter is the button's child and is destroyed
    // with it if the handler deletes the button.
    return true;
}

}  // namespace vs
