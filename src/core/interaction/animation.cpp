/*
 * Moves a slider one step in the current direction and turns round at the ends. From 8 with step 3
 * and maximum 10 it returns 11 and flips direction, so the next step goes down.
 */
#include "core/interaction/animation.h"

#include <cstdint>
#include <limits>

namespace vs {

int animationStep(const SliderRange& slider, int stepWidth, bool& direction) {
    const std::int64_t step = direction ? stepWidth : -static_cast<std::int64_t>(stepWidth);
    const std::int64_t next = static_cast<std::int64_t>(slider.position) + step;
    if (next >= slider.maximum || next <= slider.minimum) {
        direction = !direction;
    }
    if (next > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (next < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(next);
}

}  // namespace vs
