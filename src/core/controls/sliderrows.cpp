/*
 * Ties the controls of each slider row together by name, so that a track bar or a spin button
 * leads to its labels and its partner. Both lookups return pointers into one constant table.
 */
#include "core/controls/sliderrows.h"

#include <array>

namespace vs {
namespace {

// The names must match the sliderRow() calls of the inventory, but the value label comes before
// the caption label here.
constexpr std::array Rows{
    SliderRow{"TB1", "L7", "L2", "", "s13"},
    SliderRow{"TB2", "L8", "L3", "", "s15"},
    SliderRow{"TB3", "L10", "L9", "", "Rx3"},
    SliderRow{"TB4", "L12", "L11", "", "Rx4"},
    SliderRow{"TB6", "L15", "L14", "", "Rx5"},
    SliderRow{"TB7", "L18", "L17", "", "Rx6"},
    SliderRow{"TB8", "tb8y", "tb8x", "°", "Rx8"},
    // the translation's sliders of practice
    SliderRow{"TB9", "L23", "L22", "", "s17"},
    SliderRow{"TB10", "L25", "L24", "", "s18"},
};

}  // namespace

std::span<const SliderRow> sliderRows() {
    return Rows;
}

const SliderRow* sliderRowOf(std::string_view trackBar) {
    for (const SliderRow& row : Rows) {
        if (row.trackBar == trackBar) {
            return &row;
        }
    }
    return nullptr;
}

const SliderRow* sliderRowOfSpin(std::string_view spinButton) {
    for (const SliderRow& row : Rows) {
        if (row.spinButton == spinButton) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace vs
