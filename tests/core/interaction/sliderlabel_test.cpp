// The value label of a translation slider: its position in units with a decimal comma.
#include "core/interaction/sliderlabel.h"

#include <gtest/gtest.h>

#include <string>

namespace vs {
namespace {

struct LabelCase {
    std::string name;
    // In pixels, 50 to a unit, so 1 becomes 1 / 50 = 0,02.
    int position;
    std::string label;
};

class SliderLabelCases : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SliderLabelCases, ShowsThePositionInUnits) {
    EXPECT_EQ(sliderLabel(GetParam().position), GetParam().label);
}

// The label has at most two decimals and drops trailing zeros: 5 / 50 = 0,10 is shown as "0,1" and
// 50 / 50 as "1". The sign stays in front when the whole part is 0, as in "-0,5".
INSTANTIATE_TEST_SUITE_P(
    Positions, SliderLabelCases,
    ::testing::Values(LabelCase{"HalfUnit", 25, "0,5"}, LabelCase{"OnePixel", 1, "0,02"},
                      LabelCase{"MinusOnePixel", -1, "-0,02"}, LabelCase{"OneUnit", 50, "1"},
                      LabelCase{"Minimum", -400, "-8"}, LabelCase{"Maximum", 400, "8"},
                      LabelCase{"Zero", 0, "0"}, LabelCase{"TrailingZeroDropped", 5, "0,1"},
                      LabelCase{"TwoDecimals", 399, "7,98"}, LabelCase{"MinusHalf", -25, "-0,5"}),
    [](const ::testing::TestParamInfo<LabelCase>& row) { return row.param.name; });

}  // namespace
}  // namespace vs
