/*
 * Names a panel by its trimmed caption as long as its accessible name is empty, and leaves other
 * texts to the base class.
 */
#include "shell/app/accessiblepanel.h"

#include "shell/widgets/panel.h"

namespace vs {

AccessiblePanel::AccessiblePanel(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

QString AccessiblePanel::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<const Panel*>(widget())->caption().trimmed();
    }
    return QAccessibleWidget::text(type);
}

}  // namespace vs
