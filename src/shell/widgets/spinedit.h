#pragma once

#include <QSpinBox>

#include "core/scene/colour.h"

namespace vs {

// A whole-number field with limits whose value changes only through its own up/down buttons
// and the keys of a spin button (Up or +, Down or -), by one step of 1; typing is disabled.
// Held, the buttons repeat as a spin button's do. No frame.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // Background of the field, 0xBBGGRR; 0xF0F0F0 unless set.
    void setColour(Colour colour);

Q_SIGNALS:
    // The value really changed (never at a limit).
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_reported = 0;  // the value last announced
};

}  // namespace vs
