#pragma once

#include <string_view>

class QWidget;

namespace vs {

// Keyboard and screen-reader access to one control of the lesson window, set up as its widget
// is built: German names and descriptions, the sliders' readings (the translation sliders in
// units), the labels of a slider row, keys for the spin buttons, no focus for what its group
// cuts off, and focus frames where a control draws none.
// Nothing changes how a control looks while it does not have the focus.
void setUpControlAccess(QWidget* control, std::string_view name);

}  // namespace vs
