#include "shell/widgets/spinedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <utility>

namespace vs {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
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

int SpinEdit::Value() const {
    return value();
}

void SpinEdit::setColour(Colour colour) {
    const QColor background(redOf(colour), greenOf(colour), blueOf(colour));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    lineEdit()->setPalette(palette);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Up and Down step by one; the page keys, which would step by ten, do nothing here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    // The value changes only by the buttons and the arrow keys.
    event->ignore();
}

}  // namespace vs
