#pragma once

#include <span>
#include <string_view>

namespace vs {

// A slider row of the control column: the track bar, the label that shows its value (with a
// unit after the number for TB8), the label that names it, and the spin button that steps it.
struct SliderRow {
    std::string_view trackBar;
    std::string_view valueLabel;
    std::string_view captionLabel;
    std::string_view valueSuffix;
    std::string_view spinButton;
};

std::span<const SliderRow> sliderRows();

// The row of a track bar or of a spin button; nullptr for any other name.
const SliderRow* sliderRowOf(std::string_view trackBar);
const SliderRow* sliderRowOfSpin(std::string_view spinButton);

}  // namespace vs
