#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace vs {

class Panel;

// What a screen reader learns of a panel: a grouping named by its caption (the lesson title in
// the title strip, "Beschreibung" over the description), unless it was given a name. Only the
// children a pupil can see belong to it: a hidden child, or one that lies wholly outside the
// panel (a check box below a group's lower edge), is left out of the tree.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(Panel* panel);

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> presentChildren() const;
};

}  // namespace vs
