// The hit test and the point store's editing: what a press, a move and a release do to the
// scene, and whether they ask for a new frame.
#include "core/interaction/pointeditor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vs {
namespace {

// Ends of the range of the stored coordinates, where a 32-bit sum or difference would wrap.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// A scene with the shift of the frame it is shown in.
struct ShownScene : Scene {
    // Added to a stored x to get the drawn column; y has no shift. The functions under test take
    // it as a separate argument, so each test passes it along with the scene.
    std::int32_t XShift = 0;
};

// The scene of the designed window: origin handle at (336, 336), y axis drawn at column 386.
ShownScene designedScene() {
    ShownScene scene;
    resetGeometry(scene, 857, 672);
    clearPoints(scene);
    scene.XShift = 50;
    return scene;
}

// Writes the store directly, going round AddPoint and its limit. Slots beyond the new count keep
// what they held before.
void place(Scene& scene, const std::vector<PixelPoint>& points) {
    scene.PointCount = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        scene.Points[i + 1] = points[i];
    }
}

// Copies slots 1 to PointCount, so the origin handle in slot 0 and leftovers beyond the count stay
// out of the comparison.
std::vector<PixelPoint> userPoints(const Scene& scene) {
    return {scene.Points.begin() + 1, scene.Points.begin() + 1 + scene.PointCount};
}

// --- hit test: the square around the drawn point, strictly below 5 pixels each way ---

struct HitCase {
    std::string name;
    int dx;  // mouse minus the drawn point
    int dy;
    bool hit;
};

class PointAtDistance : public ::testing::TestWithParam<HitCase> {};

// With the point drawn at (150, 200), Right4 presses at (154, 200) and hits, while Right5 at (155,
// 200) misses. Both axes must pass: Corner4By5 is 4 away in x but 5 in y, and misses.
TEST_P(PointAtDistance, HitsOnlyInsideTheNineByNineSquare) {
    ShownScene scene = designedScene();
    place(scene, {{100, 200}});  // drawn at (150, 200)
    const HitCase& c = GetParam();
    const std::optional<int> hit = PointAt(scene, scene.XShift, 150 + c.dx, 200 + c.dy);
    if (c.hit) {
        EXPECT_EQ(hit, std::optional<int>(1));
    } else {
        // A miss is an empty optional and not slot 0, which is the origin handle's number.
        EXPECT_EQ(hit, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Distances, PointAtDistance,
    ::testing::Values(HitCase{"Centre", 0, 0, true}, HitCase{"Right4", 4, 0, true},
                      HitCase{"Right5", 5, 0, false}, HitCase{"Left4", -4, 0, true},
                      HitCase{"Left5", -5, 0, false}, HitCase{"Below4", 0, 4, true},
                      HitCase{"Below5", 0, 5, false}, HitCase{"Above4", 0, -4, true},
                      HitCase{"Above5", 0, -5, false}, HitCase{"Corner4", 4, -4, true},
                      HitCase{"Corner4By5", -4, 5, false},
                      // Where the point is stored, without the frame's shift: not a hit.
                      HitCase{"StoredColumn", -50, 0, false}),
    [](const ::testing::TestParamInfo<HitCase>& row) { return row.param.name; });

TEST(PointAtTest, TheHighestHitSlotWins) {
    ShownScene scene = designedScene();
    place(scene, {{100, 100}, {103, 100}, {300, 300}});
    // A is drawn at column 150 and B at 153, so column 152 is near both. Column 147 below is 3
    // away from A but 6 from B.
    EXPECT_EQ(PointAt(scene, scene.XShift, 152, 100),
              std::optional<int>(2));  // both A and B are near
    EXPECT_EQ(PointAt(scene, scene.XShift, 147, 100), std::optional<int>(1));  // only A
    // A user point on the origin handle beats the handle.
    place(scene, {{336, 336}});
    EXPECT_EQ(PointAt(scene, scene.XShift, 386, 336), std::optional<int>(1));
    // The count drops to 0 while slot 1 still holds (336, 336). The answer 0 below shows that the
    // count decides which user slots are tested.
    place(scene, {});
    EXPECT_EQ(PointAt(scene, scene.XShift, 386 + 4, 336 - 4), std::optional<int>(0));
}

TEST(PointAtTest, TestsOnlyTheSlotsInUseAndNeverTheImages) {
    ShownScene scene = designedScene();
    place(scene, {{100, 100}});
    scene.Points[2] = PixelPoint{200, 200};  // left over beyond PointCount
    scene.HShift = 40;
    EXPECT_EQ(PointAt(scene, scene.XShift, 250, 200), std::nullopt);
    EXPECT_EQ(PointAt(scene, scene.XShift, 190, 100), std::nullopt);  // where the image A' is drawn
}

TEST(PointAtTest, FarApartValuesNeverWrapIntoAHit) {
    ShownScene scene = designedScene();
    scene.XShift = 0;
    // In 32 bits, Int32Min - Int32Max wraps to 1.
    place(scene, {{Int32Max, Int32Max}});
    EXPECT_EQ(PointAt(scene, scene.XShift, Int32Min, Int32Min), std::nullopt);
    // The drawn column lies beyond the 32-bit range and is still hit from nearby.
    scene.XShift = 50;
    // Drawn at Int32Max - 48 + 50, which is Int32Max + 2: that is 2 away from the first mouse
    // column and 5 from the second. The sum needs a type wider than 32 bits.
    place(scene, {{Int32Max - 48, 0}});
    EXPECT_EQ(PointAt(scene, scene.XShift, Int32Max, 0), std::optional<int>(1));
    EXPECT_EQ(PointAt(scene, scene.XShift, Int32Max - 3, 0), std::nullopt);
}

// --- adding and deleting ---

TEST(AddPointTest, StoresTheMousePositionWithoutTheShiftInTheNextSlot) {
    ShownScene scene = designedScene();
    // The stored x is the mouse column minus the shift: 150 - 50 = 100, then -10 - 50 = -60 in the
    // next call. Positions outside the window are stored without clamping.
    AddPoint(scene, scene.XShift, MaxPoints, 150, 200);
    AddPoint(scene, scene.XShift, MaxPoints, -10, 900);
    EXPECT_EQ(userPoints(scene), (std::vector<PixelPoint>{{100, 200}, {-60, 900}}));
}

TEST(AddPointTest, RefusesAtTheLimitAndNeverPassesEightSlots) {
    ShownScene scene = designedScene();
    for (int i = 0; i < 3; ++i) {
        AddPoint(scene, scene.XShift, 2, 100 + i, 100);
    }
    EXPECT_EQ(scene.PointCount, 2);
    for (int i = 0; i < 12; ++i) {
        // A limit of 60 lies above the store's own capacity. From 2 points, twelve calls would
        // reach 14, yet the count stops at MaxPoints.
        AddPoint(scene, scene.XShift, 60, 100 + i, 100);
    }
    EXPECT_EQ(scene.PointCount, MaxPoints);
    EXPECT_EQ(scene.Points[9], (PixelPoint{0, 0}));
}

TEST(AddPointTest, AShiftAtTheEndOfTheRangeDoesNotOverflow) {
    ShownScene scene = designedScene();
    scene.XShift = 50;
    // Int32Min - 50 does not fit in 32 bits. The stored column stays at the lower end of the range
    // instead of wrapping to a large positive value.
    AddPoint(scene, scene.XShift, MaxPoints, Int32Min, 0);
    EXPECT_EQ(scene.Points[1], (PixelPoint{Int32Min, 0}));
}

struct DeleteCase {
    std::string name;
    std::vector<PixelPoint> before;
    // Valid from 1 to the point count. The cases with other values, including 0 for the origin
    // handle, expect the store unchanged.
    int slot;
    std::vector<PixelPoint> after;
};

class DeletePointCases : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeletePointCases, ClosesTheGap) {
    ShownScene scene = designedScene();
    const DeleteCase& c = GetParam();
    place(scene, c.before);
    deletePoint(scene, c.slot);
    EXPECT_EQ(userPoints(scene), c.after);
    // Slots behind the new count must be zeroed, not just left out of the count. Deleting slot 3
    // of A to D moves D to slot 3 and clears slot 4.
    for (int slot = scene.PointCount + 1; slot <= 9; ++slot) {
        EXPECT_EQ(scene.Points[static_cast<std::size_t>(slot)], (PixelPoint{0, 0})) << slot;
    }
    EXPECT_EQ(scene.Points[0], (PixelPoint{336, 336}));
}

const std::vector<PixelPoint> eight = {{1, 1}, {2, 2}, {3, 3}, {4, 4},
                                       {5, 5}, {6, 6}, {7, 7}, {8, 8}};

INSTANTIATE_TEST_SUITE_P(
    Slots, DeletePointCases,
    ::testing::Values(
        DeleteCase{"CAmongAToD", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 3, {{1, 1}, {2, 2}, {4, 4}}},
        DeleteCase{"FirstOfThree", {{1, 1}, {2, 2}, {3, 3}}, 1, {{2, 2}, {3, 3}}},
        DeleteCase{"OnlyPoint", {{1, 1}}, 1, {}},
        DeleteCase{"LastOfEight", eight, 8, {eight.begin(), eight.end() - 1}},
        DeleteCase{"FirstOfEight", eight, 1, {eight.begin() + 1, eight.end()}},
        DeleteCase{"OriginSlot", {{1, 1}}, 0, {{1, 1}}},
        DeleteCase{"BeyondTheCount", {{1, 1}, {2, 2}}, 3, {{1, 1}, {2, 2}}},
        DeleteCase{"Negative", {{1, 1}}, -1, {{1, 1}}}),
    [](const ::testing::TestParamInfo<DeleteCase>& row) { return row.param.name; });

// --- a press on the paper, by button and target ---

enum class Target { FreePaper, PointB, Origin, FreePaperWithEight };

struct PressCase {
    std::string name;
    MouseButton button;
    Target target;
    int countAfter;  // with A, B, C placed (eight for FreePaperWithEight)
    bool redraw;
    bool dragging;
    int selected;  // SelectedPoint afterwards; it starts at 7
};

class PressOnPaper : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressOnPaper, ChangesTheStoreAsTheButtonAsks) {
    const PressCase& c = GetParam();
    ShownScene scene = designedScene();
    // A, B and C are drawn at (150, 100), (250, 100) and (250, 200). The free spot (500, 500) is
    // far from them, from the eight points and from the handle.
    place(scene, c.target == Target::FreePaperWithEight
                     ? eight
                     : std::vector<PixelPoint>{{100, 100}, {200, 100}, {200, 200}});
    // A marker value: no target in the table selects slot 7, so finding 7 afterwards means that
    // the press left the selection alone.
    scene.SelectedPoint = 7;
    int x = 500;
    int y = 500;
    if (c.target == Target::PointB) {
        x = 250 + 4;
        y = 100 - 4;
    } else if (c.target == Target::Origin) {
        x = 386 - 4;
        y = 336 + 4;
    }
    const std::vector<PixelPoint> before = userPoints(scene);
    EXPECT_EQ(pressOnPaper(scene, scene.XShift, c.button, x, y), c.redraw);
    EXPECT_EQ(scene.PointCount, c.countAfter);
    EXPECT_EQ(scene.Dragging, c.dragging);
    EXPECT_EQ(scene.SelectedPoint, c.selected);
    // A press that grabs the handle must not move it, even though it lands 4 pixels off the
    // centre.
    EXPECT_EQ(scene.Points[0], (PixelPoint{336, 336}));
    // Where the count changed, the lists are bound to differ. Where it stayed, no point may have
    // moved: a grabbed point takes its new position with the first move, not with the press.
    if (c.countAfter == static_cast<int>(before.size())) {
        EXPECT_EQ(userPoints(scene), before);
    }
}

// A grab asks for no frame, as no point has moved yet, while a left press on a full store asks for
// one although it adds nothing. Right and middle presses record the hit slot too: deleting B
// leaves SelectedPoint at 2, the slot into which C has moved up.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PressOnPaper,
    ::testing::Values(
        PressCase{"LeftOnFreePaperAdds", MouseButton::Left, Target::FreePaper, 4, true, false, 7},
        PressCase{"LeftOnPointGrabs", MouseButton::Left, Target::PointB, 3, false, true, 2},
        PressCase{"LeftOnOriginGrabsTheHandle", MouseButton::Left, Target::Origin, 3, false, true,
                  0},
        PressCase{"LeftWithEightRedrawsOnly", MouseButton::Left, Target::FreePaperWithEight, 8,
                  true, false, 7},
        PressCase{"RightOnPointDeletes", MouseButton::Right, Target::PointB, 2, true, false, 2},
        PressCase{"RightOnOriginDoesNothing", MouseButton::Right, Target::Origin, 3, false, false,
                  0},
        PressCase{"RightOnFreePaperDoesNothing", MouseButton::Right, Target::FreePaper, 3, false,
                  false, 7},
        PressCase{"MiddleOnPointOnlySelects", MouseButton::Middle, Target::PointB, 3, false, false,
                  2},
        PressCase{"MiddleOnFreePaperDoesNothing", MouseButton::Middle, Target::FreePaper, 3, false,
                  false, 7},
        PressCase{"OtherButtonOnFreePaperDoesNothing", MouseButton::Other, Target::FreePaper, 3,
                  false, false, 7}),
    [](const ::testing::TestParamInfo<PressCase>& row) { return row.param.name; });

TEST(PressOnPaperTest, AddsTheMousePositionWithoutTheShift) {
    ShownScene scene = designedScene();
    EXPECT_TRUE(pressOnPaper(scene, scene.XShift, MouseButton::Left, 500, 123));
    EXPECT_EQ(scene.Points[1], (PixelPoint{450, 123}));
}

// --- dragging ---

TEST(DragTest, MovesTheGrabbedSlotUnclampedUntilRelease) {
    ShownScene scene = designedScene();
    place(scene, {{100, 100}, {200, 100}});
    EXPECT_FALSE(moveOnPaper(scene, scene.XShift, 10, 10));  // no drag yet
    EXPECT_EQ(userPoints(scene), (std::vector<PixelPoint>{{100, 100}, {200, 100}}));

    // False means that the press grabbed a point; adding one would have returned true. The steps
    // below need the grab, so the test stops here without it.
    ASSERT_FALSE(pressOnPaper(scene, scene.XShift, MouseButton::Left, 150, 100));
    EXPECT_TRUE(moveOnPaper(scene, scene.XShift, 300, 400));
    EXPECT_TRUE(moveOnPaper(scene, scene.XShift, -40, 5000));  // out of the paint box
    EXPECT_EQ(userPoints(scene), (std::vector<PixelPoint>{{-90, 5000}, {200, 100}}));

    releaseOnPaper(scene);
    EXPECT_FALSE(scene.Dragging);
    EXPECT_FALSE(moveOnPaper(scene, scene.XShift, 0, 0));
    EXPECT_EQ(scene.PointCount, 2);
    EXPECT_EQ(scene.Points[1], (PixelPoint{-90, 5000}));
}

TEST(DragTest, TheOriginHandleMovesAloneAndIsFoundAtItsNewPlace) {
    ShownScene scene = designedScene();
    place(scene, {{100, 100}});
    ASSERT_FALSE(pressOnPaper(scene, scene.XShift, MouseButton::Left, 386, 336));
    EXPECT_TRUE(moveOnPaper(scene, scene.XShift, 600, 50));
    releaseOnPaper(scene);
    EXPECT_EQ(scene.Points[0], (PixelPoint{550, 50}));
    EXPECT_EQ(scene.Points[1], (PixelPoint{100, 100}));
    EXPECT_TRUE(isOverPoint(scene, scene.XShift, 600, 50));
    EXPECT_FALSE(isOverPoint(scene, scene.XShift, 386, 336));
    // A press at the old place now adds a point there.
    EXPECT_TRUE(pressOnPaper(scene, scene.XShift, MouseButton::Left, 386, 336));
    EXPECT_EQ(scene.PointCount, 2);
    // The drag took slot 0 away from this place, so the press finds no handle and stores 386 - 50
    // = 336 in the next slot.
    EXPECT_EQ(scene.Points[2], (PixelPoint{336, 336}));
}

TEST(DragTest, AStaleSelectionOutsideTheStoreIsIgnored) {
    ShownScene scene = designedScene();
    scene.Dragging = true;
    // One below the first slot, the first past the last, and the far end of the range. With
    // Dragging set by hand, a move must refuse these indexes instead of writing to Points with
    // them.
    for (int slot : {-1, PointSlots, Int32Max}) {
        scene.SelectedPoint = slot;
        EXPECT_FALSE(moveOnPaper(scene, scene.XShift, 1, 1)) << slot;
    }
}

}  // namespace
}  // namespace vs
