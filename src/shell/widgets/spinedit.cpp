#include "shell/widgets/spinedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QWheelEvent>
#include <optional>
#include <utility>

#include "core/frontend/spinkeys.h"
#include "core/frontend/spinrepeat.h"
#include "shell/widgets/keypressof.h"

namespace vs {
namespace {

// Held, the arrows repeat as a spin button's do (the core's SpinRepeat), not at the style's
// own pace.
class RepeatStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold) {
            return SpinRepeat::FirstDelayMs;
        }
        if (hint == SH_SpinBox_ClickAutoRepeatRate) {
            return SpinRepeat::IntervalMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    auto* style = new RepeatStyle();
    style->setParent(this);
    setStyle(style);
    // A read-only spin box would also lock its arrows; only the text is locked.
    lineEdit()->setReadOnly(true);
    setFrame(false);
    setSingleStep(1);
    setWrapping(false);
    setAccelerated(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    setColour(clPanelGrey);
    m_reported = value();
    // The spin box re-announces an unchanged value on Return; only real changes count.
    connect(this, &QSpinBox::valueChanged, this, [this](int now) {
        if (now != std::exchange(m_reported, now)) {
            Q_EMIT changed();
        }
    });
}

void SpinEdit::setColour(Colour colour) {
    const QColor background(redOf(colour), greenOf(colour), blueOf(colour));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    lineEdit()->setPalette(palette);
}

// The keys are a spin button's (spinKey): one step up or down; every other key, the page keys
// that would step by ten and typing among them, is not the field's.
void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<SpinHalf> half = spinKey(keyPressOf(*event));
    if (!half.has_value()) {
        event->ignore();  // not the field's: it goes on to the parent
        return;
    }
    stepBy(*half == SpinHalf::Top ? 1 : -1);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    // The value changes only by the buttons and the arrow keys.
    event->ignore();
}

}  // namespace vs
