#include "core/practice/practicerandom.h"

namespace vs {

std::uint64_t PracticeRandom::next() {
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

std::uint64_t PracticeRandom::below(std::uint64_t bound) {
    if (bound <= 1) {
        return 0;
    }
    // 2^64 mod bound: the raw numbers below it are left out, so the rest is a whole number of
    // rounds through 0 .. bound - 1.
    const std::uint64_t rejected = (0 - bound) % bound;
    std::uint64_t raw = next();
    while (raw < rejected) {
        raw = next();
    }
    return raw % bound;
}

std::int32_t PracticeRandom::between(std::int32_t low, std::int32_t high) {
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(low) +
                                     static_cast<std::int64_t>(below(span)));
}

}  // namespace vs
