/*
 * Counts steps from a fixed start instead of adding up delays, so late calls cause no drift.
 */
#include "core/interaction/animationpace.h"

#include <algorithm>

namespace vs {

void AnimationPace::restart(int intervalMs) {
    m_intervalUs = std::int64_t{std::max(intervalMs, 1)} * 1000;
    m_counting = false;
}

int AnimationPace::stepsDue(std::int64_t nowUs) {
    if (!m_counting) {
        m_counting = true;
        // Starting one interval back makes the first call yield one step.
        m_startUs = nowUs - m_intervalUs;
        m_taken = 0;
    }
    const std::int64_t due = std::max<std::int64_t>((nowUs - m_startUs) / m_intervalUs, m_taken);
    const std::int64_t oneSecondOfSteps = std::max<std::int64_t>(1000000 / m_intervalUs, 1);
    // At 400 ms the limit is 2 steps; a backlog of 3 restarts the count and yields 1.
    if (due - m_taken > oneSecondOfSteps) {
        // Start afresh from now rather than race through what a pause left behind.
        m_counting = false;
        return stepsDue(nowUs);
    }
    const auto steps = static_cast<int>(due - m_taken);
    m_taken = due;
    return steps;
}

}  // namespace vs
