#pragma once

#include <QAccessibleWidget>

namespace vs {

class SpeedButton;

// What a screen reader learns of a speed button that switches part of the drawing on and off
// (millimetre paper, grid, axes): a two-state control whose checked state is the switch's,
// with "toggle" (and "press") clicking it as the mouse would. The desktop's accessibility bus
// has no separate toggle-button role for Qt to report, so it is announced as a check box,
// the role whose state screen readers read out and follow.
class AccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit AccessibleSpeedButton(SpeedButton* button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

}  // namespace vs
