#include "core/worksheet/paperscale.h"

#include <algorithm>
#include <cmath>

namespace vs {

namespace {

constexpr double MillimetresPerMetre = 1000.0;
// Beyond any screen's drawing at any print resolution; holds the rounding below in range.
constexpr double LargestSide = 1 << 24;

int roundedUp(double dots) {
    // A hair below a whole number is that number: 857 pixels at 127 dpi are 857 dots.
    return static_cast<int>(std::ceil(std::clamp(dots, 0.0, LargestSide) - 1e-9));
}

}  // namespace

BoxSize dotsAtTrueScale(BoxSize drawing, double dotsPerInch) {
    const double perPixel = dotsPerPixel(dotsPerInch);
    if (!std::isfinite(perPixel) || perPixel <= 0.0) {
        return {0, 0};
    }
    return {roundedUp(drawing.width * perPixel), roundedUp(drawing.height * perPixel)};
}

int dotsPerMetre(double dotsPerInch) {
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0.0) {
        return 0;
    }
    return static_cast<int>(
        std::lround(std::min(dotsPerInch, LargestSide) * MillimetresPerMetre / MillimetresPerInch));
}

}  // namespace vs
