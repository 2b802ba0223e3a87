#pragma once

#include <optional>

#include "core/engine/lessonengine.h"
#include "core/frontend/keypress.h"

namespace vs {

// The half of a spin button a key clicks, the same for the arrows of a spin edit: Up or '+'
// the upper half (one more), Down or '-' the lower half (one less); nullopt for any other key
// and for any key with Ctrl, Alt or the meta key. Shift changes nothing ('+' needs it on some
// keyboards).
std::optional<SpinHalf> spinKey(const KeyPress& key);

}  // namespace vs
