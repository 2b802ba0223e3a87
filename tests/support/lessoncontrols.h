#pragma once

// Reaching the lesson window's controls in tests. A control's widget exists once the control
// has shown; the table panel's widgets are built, hidden, once the first frame is on the screen.
#include <QWidget>
#include <string_view>

#include "shell/app/tfinter.h"
#include "support/waituntil.h"

namespace vs::test {

// Whether a control can be seen: its widget exists and is visible.
inline bool isShown(const TFInter& window, std::string_view name) {
    const QWidget* control = window.control(name);
    return control != nullptr && control->isVisible();
}

// A control of the table panel, waiting for the window to build it.
template <typename Widget>
Widget* tablePart(const TFInter& window, std::string_view name) {
    waitUntil([&] { return window.control(name) != nullptr; });
    return window.control<Widget>(name);
}

}  // namespace vs::test
