/*
 * Checks the conversions between numbers, their texts and pixels. Formatting rounds ties away from
 * zero, pads on the left, then drops trailing zero decimals and writes a decimal comma. Reading a
 * number takes the longest valid start of the text and stays finite, while reading an integer
 * wants the whole text valid and otherwise gives 0. Rounding to pixels follows another rule than
 * formatting: halves go to the even neighbour and results are held to 100000 either way. Most
 * tests are tables of named cases run through one comparison.
 */
#include "core/scene/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vs {
namespace {

struct FormatCase {
    const char* name;
    // Least length in characters, reached with blanks on the left before trailing zeros are
    // removed, so the result can be shorter than this.
    int width;
    int decimals;
    double value;
    const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, GivesTheLessonText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.width, c.decimals, c.value), c.expected);
}

// PaddedBeforeZerosGo: 1.5 becomes "1,50", then six characters with two blanks, then loses its
// last zero and ends with five. Only zeros after the comma go, so 10 keeps its own. A value that
// rounds to zero loses its minus sign. 0.125 is exact in binary and thus a true tie, giving 0,13.
// TieAtTheUnitPadded shows that padding counts the digits after the carry: 9.5 becomes 10 with two
// blanks, not three.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(FormatCase{"OneAndAHalf", 1, 2, 1.5, "1,5"},
                      FormatCase{"Whole", 1, 2, 2, "2"}, FormatCase{"Zero", 1, 2, 0, "0"},
                      FormatCase{"NegativeHalf", 1, 2, -0.5, "-0,5"},
                      FormatCase{"TenKeepsItsZero", 1, 2, 10, "10"},
                      FormatCase{"TinyNegativeIsZero", 1, 2, -0.001, "0"},
                      FormatCase{"FiveDecimals", 1, 5, 0.02, "0,02"},
                      FormatCase{"NoDecimalsRemovesNothing", 1, 0, 10, "10"},
                      FormatCase{"PaddedBeforeZerosGo", 6, 2, 1.5, "  1,5"},
                      FormatCase{"NegativeZeroHasNoSign", 1, 2, -0.0, "0"},
                      FormatCase{"NegativeWithoutDecimals", 1, 0, -0.3, "0"},
                      FormatCase{"SliderStep", 1, 2, 1.0 / 50.0, "0,02"},
                      FormatCase{"SliderStepBack", 1, 2, -1.0 / 50.0, "-0,02"},
                      FormatCase{"SliderEnd", 1, 2, -400.0 / 50.0, "-8"},
                      FormatCase{"TableValue", 1, 5, -25.0 / 50.0, "-0,5"},
                      FormatCase{"ExactTieRoundsAwayFromZero", 1, 2, 0.125, "0,13"},
                      FormatCase{"NegativeTieRoundsAwayFromZero", 1, 2, -0.125, "-0,13"},
                      FormatCase{"TieAtTheUnit", 1, 0, 2.5, "3"},
                      FormatCase{"NegativeHalfAtTheUnit", 1, 0, -0.5, "-1"},
                      FormatCase{"TieCarriesIntoANewDigit", 1, 0, 99.5, "100"},
                      FormatCase{"NegativeTieCarries", 1, 0, -9.5, "-10"},
                      FormatCase{"TieAtTheUnitPadded", 4, 0, 9.5, "  10"},
                      FormatCase{"TiePadded", 6, 2, 0.125, "  0,13"},
                      FormatCase{"NotATieRoundsToNearest", 1, 2, 0.124, "0,12"},
                      FormatCase{"ClampedPixelInUnits", 1, 5, (100000 - 336) / 50.0, "1993,28"},
                      FormatCase{"Huge", 1, 2, 1e20, "100000000000000000000"},
                      FormatCase{"NotANumber", 1, 2, std::numeric_limits<double>::quiet_NaN(), "0"},
                      FormatCase{"Infinite", 1, 2, std::numeric_limits<double>::infinity(), "0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormatNumberTest, LargestValueAndWidthFitTheBuffer) {
    // The digits alone exceed the width of 255, so no blanks are added.
    const std::string text = FormatNumber(255, 255, -std::numeric_limits<double>::max());
    EXPECT_EQ(text.substr(0, 2), "-1");
    EXPECT_EQ(text.size(), 310U);  // sign and 309 digits; the 255 zero decimals are removed
}

// Widths and decimals beyond the callers' 0..255 are held to that range: the text never
// grows past the buffer it is written into (the sanitizer build would see a read beyond it).
struct OutOfRangeCase {
    const char* name;
    int width;
    int decimals;
    double value;
    // The width and decimals within range that must give the same text as the two values above.
    int asWidth;
    int asDecimals;
};

class FormatNumberRangeTest : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(FormatNumberRangeTest, HoldsWidthAndDecimalsTo255) {
    const OutOfRangeCase& c = GetParam();
    const std::string text = FormatNumber(c.width, c.decimals, c.value);
    // Compares two calls instead of a fixed text: an argument out of range has to act like the
    // nearest limit, 0 or 255.
    EXPECT_EQ(text, FormatNumber(c.asWidth, c.asDecimals, c.value));
    EXPECT_LE(text.size(), 566U);  // sign, 309 digits, point, 255 decimals
}

// The cases with the largest negative double make the longest text, since sign, 309 digits, comma
// and 255 decimals all have to fit before any zeros are removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberRangeTest,
    ::testing::Values(
        OutOfRangeCase{"Width256", 256, 2, 1.5, 255, 2},
        OutOfRangeCase{"WidthBeyondBuffer", 1000, 2, 1.5, 255, 2},
        OutOfRangeCase{"LargestWidth", std::numeric_limits<int>::max(), 2, 1.5, 255, 2},
        OutOfRangeCase{"NegativeWidth", -20, 2, 1.5, 0, 2},
        OutOfRangeCase{"Decimals256", 1, 256, 1.0 / 3.0, 1, 255},
        OutOfRangeCase{"DecimalsBeyondBuffer", 1, 5000, -std::numeric_limits<double>::max(), 1,
                       255},
        OutOfRangeCase{"LargestDecimals", 1, std::numeric_limits<int>::max(), 0.1, 1, 255},
        OutOfRangeCase{"NegativeDecimals", 1, -3, 2.5, 1, 0},
        OutOfRangeCase{"BothBeyond", 100000, 100000, -std::numeric_limits<double>::max(), 255,
                       255}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormatNumberTest, WidthAndDecimals255WriteEveryDigit) {
    // 2^-255 has exactly 255 decimals, the last a 5: all of them stay, after "0,".
    const std::string exact = FormatNumber(255, 255, std::ldexp(1.0, -255));
    // Two characters for "0," and 255 decimals make 257, which is already past the width, so no
    // blanks come in front.
    EXPECT_EQ(exact.size(), 257U);
    EXPECT_EQ(exact.substr(0, 3), "0,0");
    EXPECT_EQ(exact.back(), '5');
    // 2^-256 is a tie at the 255th decimal (...25 cut after the 2): rounded away from zero.
    EXPECT_EQ(FormatNumber(1, 255, std::ldexp(1.0, -256)).back(), '3');
    // Blanks up to the width of 255 come before the zeros are removed.
    EXPECT_EQ(FormatNumber(255, 2, 1.5), std::string(251, ' ') + "1,5");
    // Nothing is removed here, so the text keeps its full 255 characters. The text before it ends
    // with 254, because "1,50" took four places when the blanks were counted.
    EXPECT_EQ(FormatNumber(255, 0, 1.5), std::string(254, ' ') + "2");
}

struct ParseCase {
    const char* name;
    const char* text;
    double expected;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheValue) {
    const ParseCase& c = GetParam();
    // Allows a difference of a few units in the last place, as decimal texts such as -0,02 have no
    // exact double.
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.expected);
}

// Comma and point both separate decimals, and reading stops at the first character that no longer
// fits: "1,2,3" gives 1.2, "1e" gives 1 and "0x10" gives the 0 before the x. A text without a
// valid start gives 0, and so do the words nan and inf. Values too large become the largest double
// with their sign, values too small become 0. OverflowFromManyDigits has an exponent that would
// not fit an integer type either.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(
        ParseCase{"DecimalComma", "1,5", 1.5}, ParseCase{"NegativeComma", "-0,02", -0.02},
        ParseCase{"LeadingBlanks", "  2", 2}, ParseCase{"Exponent", "1e2", 100},
        ParseCase{"Empty", "", 0}, ParseCase{"Blanks", "   ", 0},
        ParseCase{"DecimalPoint", "1.5", 1.5}, ParseCase{"PlusSign", "+3", 3},
        ParseCase{"NoIntegerDigits", ",5", 0.5}, ParseCase{"NoFractionDigits", "5.", 5},
        ParseCase{"NegativeExponent", "25E-1", 2.5}, ParseCase{"ExponentWithPlus", "1,5e+1", 15},
        ParseCase{"SecondSeparatorStops", "1,2,3", 1.2}, ParseCase{"TrailingLetters", "5abc", 5},
        ParseCase{"TrailingBlank", "7 ", 7}, ParseCase{"ExponentWithoutDigits", "1e", 1},
        ParseCase{"Letters", "abc", 0}, ParseCase{"DoubleSign", "--5", 0},
        ParseCase{"LoneSign", "-", 0}, ParseCase{"LonePoint", ".", 0},
        ParseCase{"NanText", "nan", 0}, ParseCase{"InfText", "inf", 0},
        ParseCase{"HexIsNotANumber", "0x10", 0},
        ParseCase{"Overflow", "1e999", std::numeric_limits<double>::max()},
        ParseCase{"NegativeOverflow", "-1e999", -std::numeric_limits<double>::max()},
        ParseCase{"OverflowFromManyDigits", "0,0001e99999999999999999999",
                  std::numeric_limits<double>::max()},
        ParseCase{"Underflow", "1e-999", 0},
        ParseCase{"UnderflowFromLeadingZeros", "0,00001e-330", 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Needed beside the table: infinity is the next step after the largest double, so EXPECT_DOUBLE_EQ
// would take one for the other. This check tells them apart.
TEST(ParseNumberTest, ResultIsAlwaysFinite) {
    for (const char* text : {"1e309", "-1e400", "9e99999", "1e-400", "nan", "-inf", "1e+"}) {
        EXPECT_TRUE(std::isfinite(ParseNumber(text))) << text;
    }
}

struct IntegerCase {
    const char* name;
    const char* text;
    std::int32_t expected;
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

// Unlike ParseNumber, no valid part is kept when something follows it: "2a" and "25 " both give 0,
// though leading blanks are allowed.
TEST_P(ParseIntegerTest, ReadsTheWholeLineOrGivesZero) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(ParseInteger(c.text), c.expected);
}

// Hexadecimal digits may follow $, 0x or X, with a sign in front. They fill 32 bits, so $FFFFFFFF
// is -1, and a ninth significant digit gives 0. Decimal values outside the 32-bit range also give
// 0 and are not clamped. The smallest value is written as -2147483647 - 1 because 2147483648 does
// not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTest,
    ::testing::Values(
        IntegerCase{"Positive", "400", 400}, IntegerCase{"Negative", "-400", -400},
        IntegerCase{"LeadingBlank", " 25", 25}, IntegerCase{"Plus", "+7", 7},
        IntegerCase{"TrailingBlank", "25 ", 0}, IntegerCase{"Empty", "", 0},
        IntegerCase{"DecimalComma", "2,5", 0}, IntegerCase{"Letters", "2a", 0},
        IntegerCase{"DollarHex", "$1A", 26}, IntegerCase{"ZeroXHex", "0x1a", 26},
        IntegerCase{"UpperXHex", "X1F", 31}, IntegerCase{"NegativeHex", "-$10", -16},
        IntegerCase{"HexAllBits", "$FFFFFFFF", -1}, IntegerCase{"HexTooLong", "$100000000", 0},
        IntegerCase{"HexWithoutDigits", "$", 0}, IntegerCase{"Largest", "2147483647", 2147483647},
        IntegerCase{"Smallest", "-2147483648", -2147483647 - 1},
        IntegerCase{"TooLarge", "2147483648", 0}, IntegerCase{"TooSmall", "-2147483649", 0},
        IntegerCase{"ManyDigits", "99999999999999999999999", 0}, IntegerCase{"LoneSign", "-", 0}),
    [](const auto& row) { return std::string(row.param.name); });

struct RoundCase {
    const char* name;
    long double value;
    std::int32_t expected;
};

class ClampRoundTest : public ::testing::TestWithParam<RoundCase> {};

// Halves go to the even neighbour, unlike in FormatNumber: 2.5 gives 2 here and "3" there.
TEST_P(ClampRoundTest, RoundsHalvesToEvenWithinTheLimits) {
    EXPECT_EQ(ClampRound(GetParam().value), GetParam().expected);
}

// Values beyond the limits, infinity included, end at 100000 or -100000, so the result fits 32
// bits even for 1e300. A NaN has no nearest limit and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampRoundTest,
    ::testing::Values(
        RoundCase{"HalfDown", 2.5L, 2}, RoundCase{"HalfUp", 3.5L, 4},
        RoundCase{"NegativeHalf", -0.5L, 0}, RoundCase{"NegativeTwoAndAHalf", -2.5L, -2},
        RoundCase{"NegativeThreeAndAHalf", -3.5L, -4}, RoundCase{"Nearest", 61.7L, 62},
        RoundCase{"NearestBelow", -61.7L, -62}, RoundCase{"AboveTheLimit", 100000.6L, 100000},
        RoundCase{"JustAboveTheLimit", 100000.4L, 100000},
        RoundCase{"BelowTheLimit", -100000.6L, -100000}, RoundCase{"Huge", 1e300L, 100000},
        RoundCase{"HugeNegative", -1e300L, -100000},
        RoundCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), 0},
        RoundCase{"Infinite", std::numeric_limits<long double>::infinity(), 100000}),
    [](const auto& row) { return std::string(row.param.name); });

struct OriginCase {
    const char* name;
    // Taken for the smaller side of the panel; the origin is expected near half of it.
    int smallerSide;
    std::int32_t origin;
};

class ToPixelsTest : public ::testing::TestWithParam<OriginCase> {};

// The scale is the side / 400 rounded to a double; only an extended product keeps a product
// just above or below a half on its side.
TEST_P(ToPixelsTest, PlacesTheOriginAtHalfTheSmallerSide) {
    // Multiplying by 200 gives half the side, so an odd side lands close to a half, where rounding
    // is decided.
    const double scale = static_cast<double>(GetParam().smallerSide) / 400.0;
    EXPECT_EQ(ToPixels(200, scale), GetParam().origin);
}

// 675 / 400 = 1.6875 and 625 / 400 = 1.5625 are exact in binary, so 337.5 and 312.5 are true
// halves and go to the even 338 and 312. 673 / 400 is not exact: its double lies slightly above,
// the product passes 336.5 and gives 337, although 336 is the even neighbour. For 555 the double
// lies slightly below, which gives 277 and not 278. A product rounded to double first could fall
// back onto the half and change these results.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToPixelsTest,
    ::testing::Values(OriginCase{"Designed672", 672, 336}, OriginCase{"Odd673", 673, 337},
                      OriginCase{"Odd555", 555, 277}, OriginCase{"ExactHalf675", 675, 338},
                      OriginCase{"ExactHalf625", 625, 312}, OriginCase{"Square857", 857, 429},
                      OriginCase{"Empty", 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vs
