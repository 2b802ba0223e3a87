/*
 * Checks the German sentence that describes a figure, by filling a Scene with stored pixels and
 * shifts and comparing the whole text for an origin at pixel 336 and 50 pixels to a unit.
 */
#include "core/scene/figuredescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vs {
namespace {

struct DescriptionCase {
    const char* name;
    std::vector<PixelPoint> points;  // stored pixels, origin at (336, 336)
    std::int32_t hShift;
    std::int32_t vShift;
    const char* text;
};

class FigureDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(FigureDescriptionTest, NamesPointsTranslationAndImagesInUnits) {
    const DescriptionCase& c = GetParam();
    Scene scene;
    scene.PointCount = static_cast<std::int32_t>(c.points.size());
    for (std::size_t k = 0; k < c.points.size(); ++k) {
        // Points count from 1: the first one goes to index 1 and is named A.
        scene.Points[k + 1] = c.points[k];
    }
    scene.HShift = c.hShift;
    scene.VShift = c.vShift;
    EXPECT_EQ(describeFigure(scene, 336), c.text);
}

// In OnePoint, A lies (386 - 336) / 50 = 1 to the right and (336 - 286) / 50 = 1 up. The shift of
// 25 and -50 pixels adds 0,5 and -1, which puts A' at 1,5 and 0. Without points the sentence about
// the images is left out.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureDescriptionTest,
    ::testing::Values(
        DescriptionCase{"Empty", {}, 0, 0, "Keine Punkte. Verschiebung: horizontal 0, vertikal 0."},
        DescriptionCase{"OnePoint",
                        {{386, 286}},
                        25,
                        -50,
                        "1 Punkt: A x 1, y 1. Verschiebung: horizontal 0,5, vertikal -1. "
                        "Bildpunkte: A' x 1,5, y 0."},
        DescriptionCase{"TwoPointsOffTheGrid",
                        {{336, 336}, {337, 300}},
                        1,
                        0,
                        "2 Punkte: A x 0, y 0; B x 0,02, y 0,72. Verschiebung: horizontal 0,02, "
                        "vertikal 0. Bildpunkte: A' x 0,02, y 0; B' x 0,04, y 0,72."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FigureDescriptionTest, AGarbageCountDescribesAtMostEightPoints) {
    Scene scene;
    // The count is far above the eight letters A to H, so the text has to stop at H whatever the
    // scene claims.
    scene.PointCount = 60;
    const std::string text = describeFigure(scene, 336);
    EXPECT_EQ(text.substr(0, 10), "8 Punkte: ");
    EXPECT_NE(text.find("H' x"), std::string::npos);
}

}  // namespace
}  // namespace vs
