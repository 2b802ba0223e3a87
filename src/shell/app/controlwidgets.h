#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "core/controls/controlmodel.h"

namespace vs {

// The Qt widgets of the window's controls, built from the control model and kept showing
// what it says. Which controls are built, and when, is the core's rule (controlbuilds.h): a
// control when it shows, with its parents, and the panel built ahead; the controls the lesson
// keeps hidden never become widgets. Each widget's object name is the control's name.
class ControlWidgets {
public:
    // Called once for every widget built, after its state is applied: the window wires it
    // to the lesson and sets up keyboard and screen-reader access.
    using BuiltHandler = std::function<void(int index, QWidget* widget)>;

    ControlWidgets(QWidget& window, const ControlModel& model, BuiltHandler built);

    // The widget of a control; nullptr while it is not built.
    QWidget* widget(int index) const;
    QWidget* widget(std::string_view name) const;

    // Builds the control (and its parents) unless it exists.
    QWidget* ensure(int index);
    // Builds every control that shows and is not built yet.
    void buildShowing();
    // Builds the panel built ahead of showing, with everything inside it that will show along
    // with it, so that showing it later costs nothing.
    void buildAhead();
    // Brings a control's widget up to the model's state; builds it, and what shows inside it,
    // when it has come to show.
    void update(int index);

private:
    QWidget* build(int index, QWidget* parent);

    QWidget& m_window;
    const ControlModel& m_model;
    BuiltHandler m_built;
    std::vector<QPointer<QWidget>> m_widgets;
};

}  // namespace vs
