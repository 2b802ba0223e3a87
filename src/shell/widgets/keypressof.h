#pragma once

#include "core/frontend/keypress.h"

class QKeyEvent;

namespace vs {

// A Qt key event as the core's key rules take it: Backtab is Tab with Shift, Return and the
// keypad's Enter are Enter; the keypad's own modifier counts for nothing.
KeyPress keyPressOf(const QKeyEvent& event);

}  // namespace vs
