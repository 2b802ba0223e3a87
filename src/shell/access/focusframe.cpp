/*
 * Filters a control's events and, while it has the focus, takes over its paint event: the control
 * paints first, then the style's focus frame goes on top. Other events pass through untouched.
 */
#include "shell/access/focusframe.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace vs {

FocusFrame::FocusFrame(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control || event->type() != QEvent::Paint || m_painting ||
        !m_control->hasFocus()) {
        return QObject::eventFilter(watched, event);
    }
    // Let the control paint itself first, then draw the frame on top, within the same paint.
    m_painting = true;
    // Calling event() directly goes past the event filters. The cast is needed because event() is
    // public in QObject but protected in QWidget.
    static_cast<QObject*>(m_control)->event(event);
    m_painting = false;

    QPainter painter(m_control);
    QStyleOptionFocusRect frame;
    frame.initFrom(m_control);
    frame.backgroundColor = m_control->palette().color(m_control->backgroundRole());
    m_control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, m_control);
    // The paint event is used up here; passing it on would make the control paint again over the
    // frame.
    return true;
}

}  // namespace vs
