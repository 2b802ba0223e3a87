#pragma once

#include <cstdint>

namespace vs {

// How many animation steps are due. A delay of d milliseconds calls for one step every d
// milliseconds of elapsed time, however late the timer that asks comes, so the animation keeps
// its pace where a timer cannot fire every millisecond or a frame takes longer than the delay.
// The clock is the caller's, in microseconds of any monotonic time.
class AnimationPace {
public:
    // Counting starts (again) with the next call of stepsDue, which then calls for one step:
    // the timer's first tick comes one delay after its start.
    void restart(int intervalMs);
    // The steps due at `nowUs` that were not taken yet; they count as taken from here on. After a
    // long pause (a machine that slept) the backlog beyond one second's worth is dropped.
    int stepsDue(std::int64_t nowUs);

private:
    std::int64_t m_intervalUs = 1000;
    std::int64_t m_startUs = 0;
    std::int64_t m_taken = 0;
    bool m_counting = false;
};

}  // namespace vs
