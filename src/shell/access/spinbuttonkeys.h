#pragma once

#include <QObject>

#include "shell/widgets/spinbutton.h"

namespace vs {

// Lets the keyboard work a spin button with the core's keys (spinKey): Up (or +) clicks its
// upper half, Down (or -) its lower half. A key click is a press and release of the mouse on the
// middle of that half, so the button's own handler runs exactly as for a mouse click and can ask
// which half is pressed.
class SpinButtonKeys : public QObject {
    Q_OBJECT
public:
    // Installs itself on `button` and is owned by it.
    explicit SpinButtonKeys(SpinButton* button);

    // One click on the given half, as the mouse would make it.
    static void click(SpinButton* button, SpinButton::Half half);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SpinButton* m_button;
};

}  // namespace vs
