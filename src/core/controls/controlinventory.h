#pragma once

#include <span>
#include <string_view>

#include "core/controls/controldesign.h"

namespace vs {

// The window's controls as designed: the panel tree with every group of the control column,
// also those of other lessons that this lesson keeps hidden, in the order they are built and
// docked (a parent always comes before its children).
std::span<const ControlDesign> controlInventory();

// The order the Tab key visits the controls: the control column from top to bottom (the
// groups of other lessons included, where they would stand), then the drawing with the table
// below it, then the title strip.
std::span<const std::string_view> tabOrder();

// The size of the window's client area as designed.
inline constexpr int DesignedClientWidth = 1032;
inline constexpr int DesignedClientHeight = 701;

}  // namespace vs
