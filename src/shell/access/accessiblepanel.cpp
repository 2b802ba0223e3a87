/*
 * Presents a panel to assistive technology with a name taken from its caption and a child list
 * filtered anew on every query. childCount, child and indexOfChild all work on the list from
 * presentChildren, so an index from one fits the others as long as no child is shown, hidden,
 * moved or resized in between.
 */
#include "shell/access/accessiblepanel.h"

#include "shell/widgets/panel.h"

namespace vs {

AccessiblePanel::AccessiblePanel(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

QString AccessiblePanel::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<const Panel*>(widget())->caption().trimmed();
    }
    return QAccessibleWidget::text(type);
}

QList<QWidget*> AccessiblePanel::presentChildren() const {
    QList<QWidget*> present;
    const QRect area = widget()->rect();
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Both rectangles are in the panel's coordinates: in a panel 100 high, a child starting at
        // y = 120 is left out, while one at y = 90 stays though partly cut off. isHidden looks at
        // the child's own flag, so a panel that is not on screen itself still lists its children.
        if (child != nullptr && !child->isWindow() && !child->isHidden() &&
            area.intersects(child->geometry())) {
            present.append(child);
        }
    }
    return present;
}

int AccessiblePanel::childCount() const {
    return static_cast<int>(presentChildren().size());
}

QAccessibleInterface* AccessiblePanel::child(int index) const {
    const QList<QWidget*> present = presentChildren();
    if (index < 0 || index >= present.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(present.at(index));
}

int AccessiblePanel::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->object() == nullptr) {
        return -1;
    }
    // An object that is no widget casts to null, which the list never holds, so the result is -1.
    return static_cast<int>(presentChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

}  // namespace vs
