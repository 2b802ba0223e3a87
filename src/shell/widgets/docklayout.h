#pragma once

#include <QLayout>
#include <QList>

#include "core/controls/controldesign.h"

namespace vs {

// Places a panel's docked children the way the lesson's window is designed: the top-docked
// ones from the top down, the bottom-docked ones from the bottom up, then the left- and
// right-docked ones in the room between, and the filling one in what is left. Each kind is
// taken in the order of the children's places in the window's inventory, whenever they were
// added. A hidden child takes no room. A docked child keeps its extent across its edge: the
// fixed height of a top or bottom child, the fixed width of a left or right one.
class DockLayout final : public QLayout {
public:
    explicit DockLayout(QWidget* parent);
    ~DockLayout() override;
    DockLayout(const DockLayout&) = delete;
    DockLayout& operator=(const DockLayout&) = delete;

    // `order` is the child's place in the inventory.
    void addDocked(QWidget* widget, Dock dock, int order);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        Dock dock;
        int order;
    };
    QList<Entry> m_entries;  // kept sorted by order
};

}  // namespace vs
