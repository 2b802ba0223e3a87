/*
 * Reports a speed button as a checkable control and turns the toggle and press actions into its
 * click(). The checked state is read from the button at every query, so no copy is kept here that
 * would need updating.
 */
#include "shell/access/accessiblespeedbutton.h"

#include "shell/widgets/speedbutton.h"

namespace vs {

AccessibleSpeedButton::AccessibleSpeedButton(SpeedButton* button)
    : QAccessibleWidget(button, QAccessible::CheckBox) {}

QAccessible::State AccessibleSpeedButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<const SpeedButton*>(widget())->switchedOn();
    return state;
}

QStringList AccessibleSpeedButton::actionNames() const {
    // The base class's names are appended because doAction hands every other action on to it.
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleSpeedButton::doAction(const QString& actionName) {
    if (actionName == toggleAction() || actionName == pressAction()) {
        static_cast<SpeedButton*>(widget())->click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

}  // namespace vs
