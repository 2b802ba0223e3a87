#pragma once

#include <QObject>

class QWidget;

namespace vs {

// A control that uses Tab itself (the table moves between its cells with Tab) would trap the
// keyboard. Ctrl+Tab leaves it for the next control of the window, Ctrl+Shift+Tab for the
// previous one.
class TabExit : public QObject {
    Q_OBJECT
public:
    // Installs itself on `control` and is owned by it.
    explicit TabExit(QWidget* control);

    // The control that Tab would reach next (or before, when `forward` is false) from
    // `control`, outside `control` and its children; nullptr if there is none.
    static QWidget* neighbour(QWidget* control, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
};

}  // namespace vs
