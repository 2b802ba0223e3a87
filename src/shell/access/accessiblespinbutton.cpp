/*
 * Offers a spin button's two halves as increase and decrease actions and carries them out through
 * SpinButtonKeys::click. The stepping is thus left to the button's own mouse handling, and no
 * value is held here.
 */
#include "shell/access/accessiblespinbutton.h"

#include "shell/access/spinbuttonkeys.h"
#include "shell/widgets/spinbutton.h"

namespace vs {

AccessibleSpinButton::AccessibleSpinButton(SpinButton* button)
    : QAccessibleWidget(button, QAccessible::SpinBox) {}

QStringList AccessibleSpinButton::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void AccessibleSpinButton::doAction(const QString& actionName) {
    auto* button = static_cast<SpinButton*>(widget());
    if (actionName == increaseAction()) {
        // No check for a disabled button is needed here, since click returns without effect for
        // one.
        SpinButtonKeys::click(button, SpinButton::Half::Top);
    } else if (actionName == decreaseAction()) {
        SpinButtonKeys::click(button, SpinButton::Half::Bottom);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

// Merely reports key names; the event filter in SpinButtonKeys acts on the keys, so a change of
// keys must be made in both places.
QStringList AccessibleSpinButton::keyBindingsForAction(const QString& actionName) const {
    if (actionName == increaseAction()) {
        return {QStringLiteral("Up")};
    }
    if (actionName == decreaseAction()) {
        return {QStringLiteral("Down")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace vs
