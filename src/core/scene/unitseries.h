#pragma once

#include <cstdint>

namespace vs {

// Runs draw(k) for k = 1, 2, 3, ... : k = 1 in any case, every further k while
// step * k <= limit. Grid lines and axis ticks are placed this way, so the first line or tick
// appears even when it lies beyond the edge.
template <typename Draw>
void forEachInSeries(std::int64_t step, std::int64_t limit, Draw draw) {
    std::int64_t k = 1;
    do {
        draw(static_cast<std::int32_t>(k));
        ++k;
    } while (step * k <= limit);
}

}  // namespace vs
