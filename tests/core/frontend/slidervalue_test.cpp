// What a screen reader hears of a track bar, on every front end.
#include "core/frontend/slidervalue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/interaction/sliderlabel.h"

namespace vs {
namespace {

// One position of a named track bar and what it must read as; the text has a decimal comma and no
// trailing zeros, so 25 positions give "0,5" and 50 give "1".
struct Reading {
    const char* name;
    const char* trackBar;
    int position;
    double value;
    const char* text;
};

class SliderValueTest : public ::testing::TestWithParam<Reading> {};

TEST_P(SliderValueTest, ReadsInUnitsWhereTheLabelShowsUnits) {
    const Reading& row = GetParam();
    const SliderReading reading = readSlider(row.trackBar, row.position, -400, 400);
    EXPECT_DOUBLE_EQ(reading.value, row.value);
    EXPECT_EQ(reading.text, row.text);
}

// TB1 and TB2 have 50 positions to a unit: -400 / 50 is -8 and 1 / 50 is 0.02. Names without such
// a scale, known or not, read as plain positions.
INSTANTIATE_TEST_SUITE_P(
    Positions, SliderValueTest,
    ::testing::Values(
        Reading{"HalfAUnit", "TB1", 25, 0.5, "0,5"}, Reading{"OnePixel", "TB1", 1, 0.02, "0,02"},
        Reading{"OnePixelLess", "TB2", -1, -0.02, "-0,02"}, Reading{"OneUnit", "TB2", 50, 1, "1"},
        Reading{"TheLeftEnd", "TB1", -400, -8, "-8"}, Reading{"TheMiddle", "TB1", 0, 0, "0"},
        Reading{"AnotherLessonsSliderInPositions", "TB3", 25, 25, "25"},
        Reading{"AnUnknownName", "XY", -7, -7, "-7"}),
    [](const ::testing::TestParamInfo<Reading>& row) { return std::string(row.param.name); });

TEST(SliderValueRangeTest, TheRangeAndTheStepInTheSameUnits) {
    const SliderReading reading = readSlider("TB1", 0, -400, 400);
    EXPECT_DOUBLE_EQ(reading.minimum, -8);
    EXPECT_DOUBLE_EQ(reading.maximum, 8);
    EXPECT_DOUBLE_EQ(reading.step, 0.02);
    EXPECT_EQ(positionsPerUnit("TB2"), 50);
    EXPECT_EQ(positionsPerUnit("TB8"), 1);
}

// The screen reader's words are the value label's.
TEST(SliderValueRangeTest, TheTextIsTheValueLabels) {
    // Goes through every position of the range, both ends included, and stops at the first
    // difference, since a slip in the shared wording would otherwise fail hundreds of times.
    for (int position = -400; position <= 400; ++position) {
        ASSERT_EQ(readSlider("TB1", position, -400, 400).text, sliderLabel(position)) << position;
    }
}

// The way back multiplies by the positions per unit, rounds, then holds the result in the range:
// 0.013 * 50 is 0.65 and becomes 1, while 100 * 50 is 5000 and becomes 400.
TEST(SliderValueRangeTest, AValueSetInUnitsBecomesTheNearestPositionInTheRange) {
    EXPECT_EQ(sliderPositionOf("TB1", 0.5, -400, 400), 25);
    EXPECT_EQ(sliderPositionOf("TB1", 0.013, -400, 400), 1);
    EXPECT_EQ(sliderPositionOf("TB1", 100, -400, 400), 400);
    // Far outside what an int holds, so the value has to be limited before it is converted.
    EXPECT_EQ(sliderPositionOf("TB1", -1e300, -400, 400), -400);
    EXPECT_EQ(sliderPositionOf("TB3", 7.4, 0, 10), 7);
    // NaN and infinity give no position at all; infinity is not held at the maximum as a large
    // finite value is.
    EXPECT_EQ(sliderPositionOf("TB1", std::numeric_limits<double>::quiet_NaN(), -400, 400),
              std::nullopt);
    EXPECT_EQ(sliderPositionOf("TB1", std::numeric_limits<double>::infinity(), -400, 400),
              std::nullopt);
}

}  // namespace
}  // namespace vs
