#pragma once

#include <QAccessibleWidget>

namespace vs {

class Panel;

// What a screen reader learns of a panel: a grouping named by its caption (the lesson title in
// the title strip, "Beschreibung" over the description), unless it was given a name.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(Panel* panel);

    QString text(QAccessible::Text type) const override;
};

}  // namespace vs
