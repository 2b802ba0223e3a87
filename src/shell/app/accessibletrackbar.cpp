/*
 * Presents a slider's pixel position as a value in units, using a fixed number of pixels per unit.
 * Reading divides the position by that factor, for the value, both limits and the step alike;
 * setting multiplies by it, clamps to the slider's range and rounds to a whole pixel.
 */
#include "shell/app/accessibletrackbar.h"

#include <algorithm>
#include <cmath>

#include "core/scene/numbertext.h"
#include "shell/widgets/trackbar.h"

namespace vs {

// The lower bound of 1 keeps toUnits from dividing by zero when the factor passed in is 0 or
// negative.
AccessibleTrackBar::AccessibleTrackBar(TrackBar* bar, int pixelsPerUnit)
    : QAccessibleWidget(bar, QAccessible::Slider), m_pixelsPerUnit(std::max(1, pixelsPerUnit)) {}

TrackBar* AccessibleTrackBar::bar() const {
    return static_cast<TrackBar*>(widget());
}

double AccessibleTrackBar::toUnits(int position) const {
    // The cast comes before the division, so position 15 at 30 pixels per unit gives 0.5 and not
    // 0.
    return static_cast<double>(position) / m_pixelsPerUnit;
}

void* AccessibleTrackBar::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The cast selects the address of the value interface within this object, which differs
        // from that of the first base class.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTrackBar::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return QString::fromStdString(FormatNumber(1, 2, toUnits(bar()->Position())));
    }
    return QAccessibleWidget::text(type);
}

QStringList AccessibleTrackBar::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void AccessibleTrackBar::doAction(const QString& actionName) {
    // Triggered actions raise the slider's change event like a key press does.
    if (actionName == increaseAction()) {
        bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else if (actionName == decreaseAction()) {
        bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QVariant AccessibleTrackBar::currentValue() const {
    return toUnits(bar()->Position());
}

void AccessibleTrackBar::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const double units = value.toDouble(&ok);
    // NaN would pass through std::clamp unchanged and has no integer to round to, so the slider is
    // left alone.
    if (!ok || !std::isfinite(units)) {
        return;
    }
    // Clamping while still in double keeps a huge value from overflowing int. At 30 pixels per
    // unit and a range of -150 to 150, 0.52 gives 15.6 and is set as 16, while 9 gives 270 and is
    // set as 150.
    const double pixels = std::clamp(units * m_pixelsPerUnit, static_cast<double>(bar()->Min()),
                                     static_cast<double>(bar()->Max()));
    bar()->setPosition(static_cast<int>(std::lround(pixels)));
}

QVariant AccessibleTrackBar::maximumValue() const {
    return toUnits(bar()->Max());
}

QVariant AccessibleTrackBar::minimumValue() const {
    return toUnits(bar()->Min());
}

QVariant AccessibleTrackBar::minimumStepSize() const {
    // One pixel is the finest move the slider can make, 1/30 of a unit at 30 pixels per unit.
    return toUnits(1);
}

}  // namespace vs
