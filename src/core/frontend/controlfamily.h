#pragma once

#include <span>

namespace vs {

// The panel tree of the window's inventory by place, worked out once from the inventory's
// names, so that a layout or a front end walks the tree without looking names up. Places
// outside the inventory have no parent and no children; ControlModel::None (-1) stands for
// "no control".

// The place of a control's parent; -1 for the root.
int parentOf(int index);

// The places of a control's children in inventory order; for -1 the roots.
std::span<const int> childrenOf(int index);

}  // namespace vs
