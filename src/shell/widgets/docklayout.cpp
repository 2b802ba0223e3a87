#include "shell/widgets/docklayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace vs {

DockLayout::DockLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockLayout::~DockLayout() {
    for (const Entry& entry : m_entries) {
        delete entry.item;
    }
}

void DockLayout::addDocked(QWidget* widget, Dock dock, int order) {
    addChildWidget(widget);
    const Entry entry{new QWidgetItem(widget), dock, order};
    const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), order,
                                     [](int o, const Entry& e) { return o < e.order; });
    m_entries.insert(at, entry);
    invalidate();
}

void DockLayout::addItem(QLayoutItem* item) {
    m_entries.append({item, Dock::Fill, m_entries.isEmpty() ? 0 : m_entries.back().order + 1});
}

QLayoutItem* DockLayout::itemAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index) {
    if (index < 0 || index >= m_entries.size()) {
        return nullptr;
    }
    return m_entries.takeAt(index).item;
}

int DockLayout::count() const {
    return static_cast<int>(m_entries.size());
}

QSize DockLayout::sizeHint() const {
    return minimumSize();
}

QSize DockLayout::minimumSize() const {
    int width = 0;
    int height = 0;
    for (const Entry& e : m_entries) {
        if (e.item->isEmpty()) {
            continue;
        }
        const QSize extent = e.item->maximumSize();
        if (e.dock == Dock::Top || e.dock == Dock::Bottom) {
            height += extent.height();
        } else if (e.dock == Dock::Left || e.dock == Dock::Right) {
            width += extent.width();
        }
    }
    return {width, height};
}

void DockLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QRect room = rect;
    // Each pass takes its kind's children in inventory order.
    for (const Dock dock : {Dock::Top, Dock::Bottom, Dock::Left, Dock::Right, Dock::Fill}) {
        for (const Entry& e : m_entries) {
            if (e.dock != dock || e.item->isEmpty()) {
                continue;
            }
            const QSize extent = e.item->maximumSize().boundedTo(room.size());
            switch (dock) {
                case Dock::Top:
                    e.item->setGeometry({room.left(), room.top(), room.width(), extent.height()});
                    room.setTop(room.top() + extent.height());
                    break;
                case Dock::Bottom:
                    e.item->setGeometry({room.left(), room.bottom() - extent.height() + 1,
                                         room.width(), extent.height()});
                    room.setBottom(room.bottom() - extent.height());
                    break;
                case Dock::Left:
                    e.item->setGeometry({room.left(), room.top(), extent.width(), room.height()});
                    room.setLeft(room.left() + extent.width());
                    break;
                case Dock::Right:
                    e.item->setGeometry({room.right() - extent.width() + 1, room.top(),
                                         extent.width(), room.height()});
                    room.setRight(room.right() - extent.width());
                    break;
                case Dock::Fill:
                case Dock::None:
                    e.item->setGeometry(room);
                    break;
            }
        }
    }
}

}  // namespace vs
