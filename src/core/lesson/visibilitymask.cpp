#include "core/lesson/visibilitymask.h"

#include <array>
#include <string>

#include "core/lesson/utf8.h"

namespace vs {

namespace {

constexpr std::array MaskGroups{
    MaskGroup{"P23", 1},   // TB1 slider row
    MaskGroup{"P24", 2},   // TB2 slider row
    MaskGroup{"P21", 8},   // TB3 slider row
    MaskGroup{"P20", 9},   // slider rows TB4 to TB8
    MaskGroup{"P28", 5},   // delay, step width, "Simulation"
    MaskGroup{"P29", 6},   // results list
    MaskGroup{"P27", 4},   // button D1
    MaskGroup{"P25", 3},   // edit fields E1 to E4
    MaskGroup{"P13", 11},  // radio buttons
    MaskGroup{"P15", 12},  // "Tabelle anzeigen"
    MaskGroup{"P19", 10},  // check boxes CB1 to CB6
};

}  // namespace

std::span<const MaskGroup> maskGroups() {
    return MaskGroups;
}

bool maskShows(std::string_view mask, int position) {
    if (position < 0) {
        return false;
    }
    const std::u32string characters = decodeUtf8(mask);
    const auto at = static_cast<std::size_t>(position);
    return at < characters.size() && characters[at] == U'1';
}

}  // namespace vs
