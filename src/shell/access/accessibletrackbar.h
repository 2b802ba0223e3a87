#pragma once

#include <QAccessibleWidget>

namespace vs {

class TrackBar;
struct SliderReading;

// What a screen reader learns of a track bar: its reading from the core (readSlider), the
// translation sliders in units as their value labels show them, e.g. "0,5". Setting the value
// from assistive technology moves the slider like the pupil would.
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleTrackBar(TrackBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TrackBar* bar() const;
    SliderReading reading() const;
};

}  // namespace vs
