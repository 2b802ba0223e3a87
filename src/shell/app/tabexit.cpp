/*
 * Filters a control's key presses and turns Ctrl+Tab and Ctrl+Shift+Tab into a focus move. To find
 * the target, neighbour walks Qt's focus chain from the control until a widget can take the focus.
 */
#include "shell/app/tabexit.h"

#include <QKeyEvent>
#include <QWidget>

namespace vs {
namespace {

// A widget with a focus proxy is passed over, since Qt would hand its focus to the proxy.
bool takesTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
}

}  // namespace

TabExit::TabExit(QWidget* control) : QObject(control), m_control(control) {
    control->installEventFilter(this);
}

QWidget* TabExit::neighbour(QWidget* control, bool forward) {
    QWidget* window = control->window();
    QWidget* candidate = control;
    // The focus chain is a ring through every widget of the program's windows.
    for (;;) {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // Back at the start, the whole ring has been tried; without this test the loop would not
        // end.
        if (candidate == control) {
            return nullptr;
        }
        // The control's own children are skipped, or the focus would stay inside it.
        if (candidate->window() == window && candidate != window &&
            !control->isAncestorOf(candidate) && takesTabFocus(candidate)) {
            return candidate;
        }
    }
}

bool TabExit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & Qt::ControlModifier) == 0 ||
        (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)) {
        return false;
    }
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift; both go backward.
    const bool forward = key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0;
    if (QWidget* next = neighbour(m_control, forward)) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // Consumed even without a neighbour, so the control does not act on the key itself.
    return true;
}

}  // namespace vs
