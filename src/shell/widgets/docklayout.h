#pragma once

#include <QLayout>
#include <QList>

#include "core/controls/controlmodel.h"

namespace vs {

// Places a panel's docked children where the core's dock layout puts them (see
// core/frontend/docklayout.h), from the control model's states and the panel's size. The
// children are addressed by their places in the model; a child that is not built yet still
// takes its room, so the widgets stand where they will stand once all are built.
class DockLayout final : public QLayout {
public:
    DockLayout(QWidget* parent, const ControlModel& model, int parentIndex);
    ~DockLayout() override;
    DockLayout(const DockLayout&) = delete;
    DockLayout& operator=(const DockLayout&) = delete;

    // `index` is the child's place in the model.
    void addDocked(QWidget* widget, int index);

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
        int index;  // in the model; ControlModel::None for an item added by Qt
    };
    const ControlModel& m_model;
    int m_parentIndex;
    QList<Entry> m_entries;
};

}  // namespace vs
