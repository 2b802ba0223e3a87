#pragma once

namespace vs {

class TFInter;

// Everything the lesson window offers beyond the lesson itself, hooked on from outside: F1
// opens the help page of the window's help context, keyboard and screen-reader access, and
// Ctrl+C on the drawing copies the picture. Call once, after the controls are wired.
void setUpDesktopIntegration(TFInter& window);

}  // namespace vs
