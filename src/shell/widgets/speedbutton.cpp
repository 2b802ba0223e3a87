#include "shell/widgets/speedbutton.h"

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

}  // namespace vs
