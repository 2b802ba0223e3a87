#pragma once

#include <span>
#include <string_view>

namespace vs {

// A column group and the place of its character in the lesson's visibility mask.
struct MaskGroup {
    std::string_view group;
    int position;
};

// The groups of the control column the mask decides on, in the order they are shown or
// hidden. Positions 0 and 7 decide nothing.
std::span<const MaskGroup> maskGroups();

// True when the mask's character at `position` (counted in characters from 0) is "1"; a
// position beyond the end hides the group.
bool maskShows(std::string_view mask, int position);

}  // namespace vs
