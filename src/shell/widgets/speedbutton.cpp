/*
 * Sets up a flat, icon-only button that cannot be checked, and reports its separate on/off state
 * through accessibility events alone.
 */
#include "shell/widgets/speedbutton.h"

#include <QAccessible>

namespace vs {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCheckable(false);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setGlyph(const QPixmap& glyph) {
    setIcon(QIcon(glyph));
    setIconSize(glyph.isNull() ? QSize() : glyph.deviceIndependentSize().toSize());
}

void SpeedButton::setSwitchedOn(bool on) {
    if (on == m_switchedOn) {
        return;
    }
    m_switchedOn = on;
    // These flags mark what changed, not the new value, so checked is set when switching off too.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace vs
