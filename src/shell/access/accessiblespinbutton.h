#pragma once

#include <QAccessibleWidget>

namespace vs {

class SpinButton;

// What a screen reader learns of a spin button: a pair of arrows with the actions "increase"
// (its upper half) and "decrease" (its lower half), each a click as the mouse would make it.
class AccessibleSpinButton : public QAccessibleWidget {
public:
    explicit AccessibleSpinButton(SpinButton* button);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

}  // namespace vs
