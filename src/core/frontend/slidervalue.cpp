/*
 * Converts between a track bar's integer positions and the units assistive technology hears and
 * sets. Both directions take their scale from positionsPerUnit, so a translation slider at 25
 * reads as 0.5 and 0.5 leads back to 25.
 */
#include "core/frontend/slidervalue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/scene/numbertext.h"
#include "core/scene/scene.h"

namespace vs {
namespace {

// The sliders of the translation, the lesson's and practice's, whose positions are pixels of
// the drawing.
constexpr std::array<std::string_view, 4> TranslationSliders{"TB1", "TB2", "TB9", "TB10"};

}  // namespace

int positionsPerUnit(std::string_view trackBar) {
    return std::find(TranslationSliders.begin(), TranslationSliders.end(), trackBar) !=
                   TranslationSliders.end()
               ? UnitPx
               : 1;
}

SliderReading readSlider(std::string_view trackBar, int position, int minimum, int maximum) {
    const double perUnit = positionsPerUnit(trackBar);
    SliderReading reading;
    reading.value = position / perUnit;
    reading.minimum = minimum / perUnit;
    reading.maximum = maximum / perUnit;
    reading.step = 1 / perUnit;
    reading.text = FormatNumber(1, 2, reading.value);
    return reading;
}

std::optional<int> sliderPositionOf(std::string_view trackBar, double units, int minimum,
                                    int maximum) {
    // Infinities are refused along with NaN, not taken to an end of the range.
    if (!std::isfinite(units)) {
        return std::nullopt;
    }
    const double low = minimum;
    const double high = std::max(minimum, maximum);
    // Clamping comes before rounding, so lround only sees values within int. A maximum below the
    // minimum leaves the minimum as the one position.
    return static_cast<int>(std::lround(std::clamp(units * positionsPerUnit(trackBar), low, high)));
}

}  // namespace vs
