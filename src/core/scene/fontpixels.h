#pragma once

#include <algorithm>

namespace vs {

// Pixel height of the em square for a font size in points on a 96 dpi screen, rounded as on
// the platform the lesson was made for: 10 points give 13 pixels. Sizes are held to 1..1000.
constexpr int fontPixelSize(int points) {
    const long long held = std::clamp(points, 1, 1000);
    return static_cast<int>((held * 96 + 36) / 72);
}

}  // namespace vs
