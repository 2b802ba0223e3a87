#pragma once

#include <QObject>

class QWidget;

namespace vs {

// Draws the style's focus frame over a control that paints no focus of its own, while (and
// only while) it has the keyboard focus; at rest the control looks as before.
class FocusFrame : public QObject {
    Q_OBJECT
public:
    // Installs itself on `control` and is owned by it.
    explicit FocusFrame(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    bool m_painting = false;
};

}  // namespace vs
