#pragma once

#include <string>

#include "core/scene/numbertext.h"
#include "core/scene/scene.h"

namespace vs {

// The value label of a translation slider: its position in units, e.g. "0,5", "-0,02", "-8".
inline std::string sliderLabel(int position) {
    return FormatNumber(1, 2, static_cast<double>(position) / UnitPx);
}

}  // namespace vs
