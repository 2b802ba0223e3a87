#pragma once

#include <QToolButton>

namespace vs {

// A flat push button showing a glyph: no latched look, never takes the keyboard focus.
// What it switches can still be on or off: `switchedOn` is that state, told to assistive
// technology only (the button looks the same either way).
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    // Shows the glyph centred, at its own size.
    void setGlyph(const QPixmap& glyph);

    bool switchedOn() const { return m_switchedOn; }
    // Raises an accessibility state change of "checked" when the state changes.
    void setSwitchedOn(bool on);

private:
    bool m_switchedOn = false;
};

}  // namespace vs
