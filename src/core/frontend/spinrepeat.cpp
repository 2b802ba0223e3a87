/*
 * press() sets the held flag that fire() checks, so a firing after release() stops the timer.
 */
#include "core/frontend/spinrepeat.h"

namespace vs {

SpinRepeat::Step SpinRepeat::press() {
    m_held = true;
    return {true, FirstDelayMs};
}

SpinRepeat::Step SpinRepeat::fire(bool pointerOverPressedHalf) {
    if (!m_held) {
        return {false, 0};
    }
    return {pointerOverPressedHalf, IntervalMs};
}

}  // namespace vs
