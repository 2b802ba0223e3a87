#pragma once

namespace vs {

struct SliderRange {
    int position = 0;
    int minimum = 0;
    int maximum = 0;
};

// One step of the animation: the position the slider is to be given. Reverses `direction`
// when the unclamped new position reaches or passes an end; the slider clamps the value.
int animationStep(const SliderRange& slider, int stepWidth, bool& direction);

}  // namespace vs
