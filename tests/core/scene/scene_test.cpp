/*
 * Checks the scene's start state, the geometry derived from the drawing area's size, and the reset
 * of the point slots.
 */
#include "core/scene/scene.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

TEST(SceneTest, StartValues) {
    const Scene scene;
    EXPECT_EQ(scene.PointCount, 0);
    EXPECT_TRUE(scene.Direction);
    EXPECT_FALSE(scene.Running);
    EXPECT_EQ(scene.StepWidth, 0);
    EXPECT_FALSE(scene.ShowGrid || scene.ShowMmPaper || scene.ShowAxes || scene.Updating);
    for (const PixelPoint& p : scene.Points) {
        EXPECT_EQ(p, (PixelPoint{0, 0}));
    }
}

// The smaller side decides, whichever it is: 672 gives 672 / 2 = 336, and 555 gives 277, the half
// pixel being dropped.
TEST(SceneTest, GeometryTakesTheSmallerSide) {
    Scene scene;
    resetGeometry(scene, 857, 672);
    EXPECT_DOUBLE_EQ(scene.Scale, 1.68);
    EXPECT_EQ(originPx(scene), 336);
    resetGeometry(scene, 555, 900);
    EXPECT_EQ(originPx(scene), 277);
}

// Slots are filled with non-zero values first, so a slot the clearing misses shows up. Slot 0 is
// the exception: it must hold the origin, not (0, 0).
TEST(SceneTest, ClearingPointsLeavesOnlyTheOriginHandle) {
    Scene scene;
    resetGeometry(scene, 857, 672);
    scene.PointCount = 5;
    for (int slot = 1; slot < PointSlots; ++slot) {
        scene.Points[static_cast<std::size_t>(slot)] = PixelPoint{slot, -slot};
    }
    clearPoints(scene);
    EXPECT_EQ(scene.PointCount, 0);
    EXPECT_EQ(scene.Points[0], (PixelPoint{336, 336}));
    for (int slot = 1; slot < PointSlots; ++slot) {
        EXPECT_EQ(scene.Points[static_cast<std::size_t>(slot)], (PixelPoint{0, 0})) << slot;
    }
}

}  // namespace
}  // namespace vs
