/*
 * Puts the drawing's current figure text in front of the widget's own description, fetching it at
 * every query; other kinds of text come unchanged from the base class.
 */
#include "shell/app/accessiblepaintbox.h"

#include "shell/app/paintbox.h"

namespace vs {

AccessiblePaintBox::AccessiblePaintBox(PaintBox* box)
    : QAccessibleWidget(box, QAccessible::Canvas) {}

QString AccessiblePaintBox::text(QAccessible::Text type) const {
    QString own = QAccessibleWidget::text(type);
    if (type != QAccessible::Description) {
        return own;
    }
    const QString figure = static_cast<const PaintBox*>(widget())->figureText();
    if (figure.isEmpty()) {
        return own;
    }
    // The separating space is added just when both parts exist, so neither alone gets a stray
    // blank.
    return own.isEmpty() ? figure : figure + u' ' + own;
}

}  // namespace vs
