#pragma once

#include <string_view>

class QWidget;

namespace vs {

// Keyboard and screen-reader access to one control of the lesson window, set up as its widget
// is built: German names and descriptions, the translation sliders' values in units, keys for
// the spin buttons, a way out of the table, and focus frames where a control draws none.
// Nothing changes how a control looks while it does not have the focus.
void setUpControlAccess(QWidget* control, std::string_view name);

}  // namespace vs
