#pragma once

#include <QList>

class QWidget;

namespace vs {

class TFInter;

// Keyboard and screen-reader access to the lesson window, set up from outside its controls:
// German names and descriptions, the translation sliders' values in units, the Tab order,
// keys for the spin buttons, a way out of the table, and focus frames where a control draws
// none. Nothing changes how a control looks while it does not have the focus.
void setUpAccessibility(TFInter& window);

// The window's controls in the order Tab visits them; hidden ones are skipped at run time.
QList<QWidget*> tabOrder(const TFInter& window);

}  // namespace vs
