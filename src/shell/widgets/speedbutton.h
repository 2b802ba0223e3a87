#pragma once

#include <QToolButton>

namespace vs {

// A flat push button showing a glyph: no latched state, never takes the keyboard focus.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    // Shows the glyph centred, at its own size.
    void setGlyph(const QPixmap& glyph);
};

}  // namespace vs
