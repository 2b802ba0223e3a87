#include "core/practice/practicerandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace vs {
namespace {

// The sequences below were computed by a separate Python implementation of splitmix64 and of
// the rejection mapping; the seed-0 sequence is splitmix64's published one. The same numbers
// on every C++ library are what makes a series' tasks the same on desktop and browser.
TEST(PracticeRandom, RawSequenceIsSplitmix64) {
    PracticeRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.next(), 0x06C45D188009454FULL);
}

TEST(PracticeRandom, RangeMappingGivesTheReferenceSequence) {
    PracticeRandom small(42);
    std::vector<std::uint64_t> drawn;
    for (int i = 0; i < 12; ++i) {
        drawn.push_back(small.below(7));
    }
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{5, 5, 0, 2, 6, 4, 2, 6, 6, 5, 5, 6}));

    PracticeRandom large(2026);
    EXPECT_EQ(large.below(1000000000000000009ULL), 824617304438901916ULL);
    EXPECT_EQ(large.below(1000000000000000009ULL), 699989649721214229ULL);
}

// A bound just above 2^63 rejects almost half of the raw numbers: the reference shows which
// draws are left out, so a mapping by plain remainder (biased) would give other numbers.
TEST(PracticeRandom, RejectionLeavesOutTheFavouredRawNumbers) {
    PracticeRandom random(7);
    const std::uint64_t bound = (std::uint64_t{1} << 63U) + 1;
    const std::array<std::uint64_t, 4> expected{7392729709960833537ULL, 1529793891446696394ULL,
                                                8483179396677329707ULL, 7711100304988943181ULL};
    for (const std::uint64_t value : expected) {
        EXPECT_EQ(random.below(bound), value);
    }
}

TEST(PracticeRandom, EveryValueOfASmallRangeComesAboutEquallyOften) {
    PracticeRandom random(99);
    std::array<int, 6> counts{};
    constexpr int Draws = 60000;
    for (int i = 0; i < Draws; ++i) {
        const std::int32_t value = random.between(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
        ++counts.at(static_cast<std::size_t>(value + 2));
    }
    // Chi-square with 5 degrees of freedom; 20.5 is its 0.999 quantile.
    double chiSquare = 0;
    for (const int count : counts) {
        const double difference = count - Draws / 6.0;
        chiSquare += difference * difference / (Draws / 6.0);
    }
    EXPECT_LT(chiSquare, 20.5);
}

TEST(PracticeRandom, RangeEnds) {
    struct Case {
        const char* name;
        std::int32_t low;
        std::int32_t high;
    };
    const Case cases[] = {
        {"one value", 5, 5},
        {"reversed bounds give the low one", 9, -9},
        {"the whole 32-bit range", std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max()},
        {"two values at the top", std::numeric_limits<std::int32_t>::max() - 1,
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        PracticeRandom random(1);
        for (int i = 0; i < 200; ++i) {
            const std::int32_t value = random.between(c.low, c.high);
            if (c.high <= c.low) {
                EXPECT_EQ(value, c.low) << c.name;
            } else {
                EXPECT_GE(value, c.low) << c.name;
                EXPECT_LE(value, c.high) << c.name;
            }
        }
    }
    PracticeRandom random(3);
    EXPECT_EQ(random.below(0), 0U);
    EXPECT_EQ(random.below(1), 0U);
}

}  // namespace
}  // namespace vs
