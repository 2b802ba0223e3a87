/*
 * Translates between a slider's integer position and the reading the core derives for it. Queries
 * build a fresh SliderReading from the slider's object name, value and range; a value set from
 * outside goes back through sliderPositionOf with the same name and range. The object name is an
 * input to both conversions, so it has to be set before the slider is queried.
 */
#include "shell/access/accessibletrackbar.h"

#include <optional>

#include "core/frontend/slidervalue.h"
#include "shell/widgets/trackbar.h"

namespace vs {

AccessibleTrackBar::AccessibleTrackBar(TrackBar* bar)
    : QAccessibleWidget(bar, QAccessible::Slider) {}

TrackBar* AccessibleTrackBar::bar() const {
    return static_cast<TrackBar*>(widget());
}

SliderReading AccessibleTrackBar::reading() const {
    const TrackBar* slider = bar();
    return readSlider(slider->objectName().toStdString(), slider->value(), slider->minimum(),
                      slider->maximum());
}

void* AccessibleTrackBar::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The cast moves the pointer to the second base class's part of the object. A plain this
        // would lose that offset in the void* and the caller would use the wrong address.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTrackBar::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return QString::fromStdString(reading().text);
    }
    return QAccessibleWidget::text(type);
}

QStringList AccessibleTrackBar::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void AccessibleTrackBar::doAction(const QString& actionName) {
    // Triggered actions raise the slider's change event like a key press does.
    if (actionName == increaseAction()) {
        // A single step is in slider positions, and QAbstractSlider keeps the result within the
        // range, so no bounds check is needed.
        bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else if (actionName == decreaseAction()) {
        bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QVariant AccessibleTrackBar::currentValue() const {
    return reading().value;
}

void AccessibleTrackBar::setCurrentValue(const QVariant& value) {
    bool ok = false;
    const double units = value.toDouble(&ok);
    TrackBar* slider = bar();
    const std::optional<int> position = sliderPositionOf(slider->objectName().toStdString(), units,
                                                         slider->minimum(), slider->maximum());
    if (ok && position.has_value()) {
        slider->setValue(*position);
    }
}

QVariant AccessibleTrackBar::maximumValue() const {
    return reading().maximum;
}

QVariant AccessibleTrackBar::minimumValue() const {
    return reading().minimum;
}

QVariant AccessibleTrackBar::minimumStepSize() const {
    return reading().step;
}

}  // namespace vs
