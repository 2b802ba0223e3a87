// The worksheet's paper scale: sizes in dots at true scale and resolutions as files keep them.
#include "core/worksheet/paperscale.h"

#include <gtest/gtest.h>

#include <limits>

namespace vs {
namespace {

// Checks how pixel sizes turn into dots for print, and how a resolution per inch turns into one
// per metre. The screen's scale is 5000 dots per metre, or 5 pixels a millimetre, so a side grows
// by the ratio of the wanted resolution to the screen's. Input without a usable value gives zeros.
TEST(PaperScaleTest, ADrawingInDotsAtTrueScaleIsRoundedUpOnEachSide) {
    struct Row {
        const char* name;
        BoxSize drawing;
        double dotsPerInch;
        BoxSize dots;
    };
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const Row& row : {
             // The factor is 11811 to 5000, about 2.362: 857 gives 2024.4 and 672 gives 1587.4,
             // and both are rounded up.
             Row{"the designed panel for print", {857, 672}, PngDotsPerInch, {2025, 1588}},
             Row{"the screen's pixels, one dot each", {857, 672}, ScreenDotsPerInch, {857, 672}},
             Row{"at twice the screen's", {857, 672}, 2 * ScreenDotsPerInch, {1714, 1344}},
             Row{"one pixel for print", {1, 1}, PngDotsPerInch, {3, 3}},
             Row{"no drawing", {0, 0}, PngDotsPerInch, {0, 0}},
             Row{"a negative side", {-5, 10}, PngDotsPerInch, {0, 24}},
             Row{"no resolution", {857, 672}, 0.0, {0, 0}},
             Row{"a resolution that is no number", {857, 672}, NaN, {0, 0}},
         }) {
        EXPECT_EQ(dotsAtTrueScale(row.drawing, row.dotsPerInch), row.dots) << row.name;
    }
}

TEST(PaperScaleTest, ResolutionsInDotsPerMetre) {
    EXPECT_EQ(dotsPerMetre(PngDotsPerInch), 11811);
    EXPECT_EQ(dotsPerMetre(ScreenDotsPerInch), 5000);
    EXPECT_EQ(dotsPerMetre(2.5 * ScreenDotsPerInch), 12500);
    EXPECT_EQ(dotsPerMetre(0.0), 0);
    EXPECT_EQ(dotsPerMetre(-300.0), 0);
    // Infinity has no whole number to convert to, so it counts as no resolution.
    EXPECT_EQ(dotsPerMetre(std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
}  // namespace vs
