/*
 * Bridges the core's dock arithmetic to Qt's layout protocol. Entries pair a layout item with a
 * model place; the size queries and setGeometry ask the core afresh each time, so no positions are
 * cached here. The model is held by reference and must outlive the layout.
 */
#include "shell/widgets/docklayout.h"

#include <QWidget>
#include <QWidgetItem>

#include "core/frontend/docklayout.h"

namespace vs {

DockLayout::DockLayout(QWidget* parent, const ControlModel& model, int parentIndex)
    : QLayout(parent), m_model(model), m_parentIndex(parentIndex) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockLayout::~DockLayout() {
    // The layout owns its items but not the widgets in them, which belong to their parent widget.
    for (const Entry& entry : m_entries) {
        delete entry.item;
    }
}

void DockLayout::addDocked(QWidget* widget, int index) {
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), index});
    invalidate();
}

void DockLayout::addItem(QLayoutItem* item) {
    m_entries.append({item, ControlModel::None});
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
    const BoxSize extent = dockedExtent(m_model, m_parentIndex);
    return {extent.width, extent.height};
}

void DockLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Entry& e : m_entries) {
        // Items without a model place and hidden widgets keep the geometry they have.
        if (e.index == ControlModel::None || e.item->isEmpty()) {
            continue;
        }
        // The box is relative to the panel, so the rectangle's corner is added: left 5 in a
        // rectangle at x 10 gives 15.
        const ControlBox box = dockedBox(m_model, e.index, {rect.width(), rect.height()});
        e.item->setGeometry({rect.x() + box.left, rect.y() + box.top, box.width, box.height});
    }
}

}  // namespace vs
