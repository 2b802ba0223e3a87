#pragma once

#include <cstdint>

namespace vs {

// The random numbers of practice: splitmix64 with a range mapping of our own, written out in
// integer arithmetic. The standard library's distributions are not used because they differ
// between C++ libraries, and a series must give the same tasks on the desktop and in the
// browser for the same seed.
class PracticeRandom {
public:
    explicit PracticeRandom(std::uint64_t seed) : m_state(seed) {}

    // The next 64 raw bits.
    std::uint64_t next();
    // A number in 0 .. bound - 1, every one equally likely (rejection of the raw numbers that
    // would favour the small ones); 0 for a bound of 0 or 1.
    std::uint64_t below(std::uint64_t bound);
    // A number in low .. high, both included, every one equally likely; low when high < low.
    std::int32_t between(std::int32_t low, std::int32_t high);

private:
    std::uint64_t m_state;
};

}  // namespace vs
