#include "shell/app/controlwidgets.h"

#include "shell/app/controlfactory.h"
#include "shell/widgets/docklayout.h"

namespace vs {

ControlWidgets::ControlWidgets(QWidget& window, const ControlModel& model, BuiltHandler built)
    : m_window(window), m_model(model), m_built(std::move(built)), m_widgets(model.size()) {
    m_parents.reserve(model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        m_parents.push_back(model.indexOf(model.design(static_cast<int>(i)).parent));
    }
}

QWidget* ControlWidgets::widget(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_widgets.size()) {
        return nullptr;
    }
    return m_widgets[static_cast<std::size_t>(index)];
}

QWidget* ControlWidgets::widget(std::string_view name) const {
    return widget(m_model.indexOf(name));
}

QWidget* ControlWidgets::ensure(int index) {
    if (QWidget* existing = widget(index)) {
        return existing;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_widgets.size()) {
        return nullptr;
    }
    const int parentIndex = m_parents[static_cast<std::size_t>(index)];
    QWidget* parent = parentIndex == ControlModel::None ? &m_window : ensure(parentIndex);
    QWidget* built = build(index, parent);
    // Docked siblings that show take room beside this one: they must be laid out with it.
    if (m_model.design(index).dock != Dock::None) {
        for (std::size_t i = 0; i < m_widgets.size(); ++i) {
            const int sibling = static_cast<int>(i);
            if (m_parents[i] == parentIndex && m_model.design(sibling).dock != Dock::None &&
                m_model.state(sibling).visible) {
                ensure(sibling);
            }
        }
    }
    return built;
}

QWidget* ControlWidgets::build(int index, QWidget* parent) {
    const ControlDesign& design = m_model.design(index);
    QWidget* widget = createControl(design, parent);
    m_widgets[static_cast<std::size_t>(index)] = widget;
    if (design.dock != Dock::None) {
        auto* layout = dynamic_cast<DockLayout*>(parent->layout());
        if (layout == nullptr) {
            layout = new DockLayout(parent);
        }
        layout->addDocked(widget, design.dock, index);
    }
    applyControlState(widget, design, m_model.state(index));
    m_built(index, widget);
    return widget;
}

void ControlWidgets::buildShowing() {
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets[i] == nullptr && m_model.isShowing(static_cast<int>(i))) {
            ensure(static_cast<int>(i));
        }
    }
}

void ControlWidgets::prebuild(std::string_view name) {
    const int root = m_model.indexOf(name);
    if (root == ControlModel::None) {
        return;
    }
    ensure(root);
    // Parents come before their children: one pass finds every descendant whose own
    // visibility lets it show once the root does.
    std::vector<bool> inside(m_widgets.size(), false);
    inside[static_cast<std::size_t>(root)] = true;
    for (std::size_t i = static_cast<std::size_t>(root) + 1; i < m_widgets.size(); ++i) {
        const int parent = m_parents[i];
        if (parent != ControlModel::None && inside[static_cast<std::size_t>(parent)] &&
            m_model.state(static_cast<int>(i)).visible) {
            inside[i] = true;
            ensure(static_cast<int>(i));
        }
    }
}

void ControlWidgets::update(int index) {
    QWidget* existing = widget(index);
    if (existing == nullptr) {
        if (m_model.isShowing(index)) {
            ensure(index);
            buildShowing();  // what shows inside it
        }
        return;
    }
    const bool wasHidden = existing->isHidden();
    applyControlState(existing, m_model.design(index), m_model.state(index));
    if (wasHidden && !existing->isHidden() && m_model.isShowing(index)) {
        buildShowing();
    }
}

}  // namespace vs
