#pragma once

namespace vs {

class TFInter;

// Everything the lesson window offers beyond the lesson itself, hooked on from outside: F1
// opens the help page of the window's help context, keyboard and screen-reader access,
// Ctrl+C on the drawing copies the picture, Ctrl+S saves it (or the figure) and Ctrl+P prints
// it for worksheets, Ctrl+O opens a figure. Call once, after the controls are wired.
void setUpDesktopIntegration(TFInter& window);

}  // namespace vs
