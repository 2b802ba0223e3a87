#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vs {

// What a screen reader hears of a track bar: the translation sliders in coordinate units, as
// their value labels show them (50 positions make a unit: "-0,02" for -1), any other track bar
// in its positions. The same reading on every front end.
struct SliderReading {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    double step = 1;  // one position
    std::string text;
};

// Positions per unit of the named track bar: UnitPx for the translation sliders, else 1.
int positionsPerUnit(std::string_view trackBar);

SliderReading readSlider(std::string_view trackBar, int position, int minimum, int maximum);

// The position nearest to a value in units that assistive technology sets, held to the range;
// nullopt for a value that is no number.
std::optional<int> sliderPositionOf(std::string_view trackBar, double units, int minimum,
                                    int maximum);

}  // namespace vs
