#pragma once

#include <QAccessibleWidget>

namespace vs {

class TrackBar;

// What a screen reader learns of a translation slider: a slider whose value is the translation
// in units (position / pixels per unit), read out as the value label shows it, e.g. "0,5".
// Setting the value from assistive technology moves the slider like the pupil would.
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleTrackBar(TrackBar* bar, int pixelsPerUnit);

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
    double toUnits(int position) const;

    int m_pixelsPerUnit;
};

}  // namespace vs
