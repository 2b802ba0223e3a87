/*
 * Keeps one slot for each control of the model and fills it with a widget when that control is
 * first needed. ensure() goes up to the nearest built ancestor, or the window, and builds
 * downwards from there; build() creates the widget, docks it, applies its state and reports it.
 * The window and the model are held by reference and must outlive this object.
 */
#include "shell/app/controlwidgets.h"

#include "core/frontend/controlbuilds.h"
#include "core/frontend/controlfamily.h"
#include "shell/app/controlfactory.h"
#include "shell/widgets/docklayout.h"

namespace vs {

ControlWidgets::ControlWidgets(QWidget& window, const ControlModel& model, BuiltHandler built)
    : m_window(window), m_model(model), m_built(std::move(built)), m_widgets(model.size()) {}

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
    const int parentIndex = parentOf(index);
    // The recursion ends at a control without a parent, which goes straight into the window.
    QWidget* parent = parentIndex == ControlModel::None ? &m_window : ensure(parentIndex);
    return build(index, parent);
}

QWidget* ControlWidgets::build(int index, QWidget* parent) {
    const ControlDesign& design = m_model.design(index);
    QWidget* widget = createControl(design, parent);
    // The slot is filled before the handler runs, so the handler can already find the widget by
    // index or name.
    m_widgets[static_cast<std::size_t>(index)] = widget;
    if (design.dock != Dock::None) {
        auto* layout = dynamic_cast<DockLayout*>(parent->layout());
        // The first docked child gives its parent the layout; later ones join it.
        if (layout == nullptr) {
            layout = new DockLayout(parent, m_model, parentOf(index));
        }
        layout->addDocked(widget, index);
    }
    applyControlState(widget, design, m_model.state(index));
    m_built(index, widget);
    return widget;
}

void ControlWidgets::buildShowing() {
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        // The slot is tested afresh at each step, as an earlier ensure() may have built this
        // control as a parent.
        if (m_widgets[i] == nullptr && buildsNow(m_model, static_cast<int>(i))) {
            ensure(static_cast<int>(i));
        }
    }
}

void ControlWidgets::buildAhead() {
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets[i] == nullptr && buildsAhead(m_model, static_cast<int>(i))) {
            ensure(static_cast<int>(i));
        }
    }
}

void ControlWidgets::update(int index) {
    QWidget* existing = widget(index);
    if (existing == nullptr) {
        if (buildsNow(m_model, index)) {
            ensure(index);
            buildShowing();  // what shows inside it
        }
        return;
    }
    const bool wasHidden = existing->isHidden();
    applyControlState(existing, m_model.design(index), m_model.state(index));
    // Only the change from hidden to showing can bring out controls inside that have no widget
    // yet, so other updates skip the search.
    if (wasHidden && !existing->isHidden() && buildsNow(m_model, index)) {
        buildShowing();
    }
}

}  // namespace vs
