#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vs {

// Sum of two pixel values held to the 32-bit range. Stored points are clamped to +-100000, so
// in practice this never saturates; it only keeps garbage in the scene from overflowing.
constexpr std::int32_t addPixels(std::int64_t a, std::int64_t b) {
    const std::int64_t sum = a + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vs
