/*
 * Feeds typed coordinate texts to readBackTable and checks the pixel points and the point count it
 * leaves in the scene. One unit is 50 pixels, and y is turned round because it grows upwards in
 * the table and downwards in pixels. The cases cover rounding, empty cells, clamping and
 * unreadable texts. Two further tests check where the origin is taken from and that shown texts
 * lead back to the same pixels.
 */
#include "core/table/tablereadback.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/scene/numbertext.h"

namespace vs {
namespace {

// With this origin the typed pair 1 and 1 becomes x = 336 + 50 = 386 and y = 336 - 50 = 286.
constexpr std::int32_t O = 336;  // origin of an 857 x 672 paint box

struct Typed {
    std::array<const char*, MaxPoints> x{};  // null: the cell is empty
    std::array<const char*, MaxPoints> y{};
};

// The points hold the expected pixels of all eight slots, also of those beyond the count, since a
// y text without an x still moves its slot.
struct ReadBackCase {
    const char* name;
    Typed typed;
    int count;
    std::array<PixelPoint, MaxPoints> points;
};

constexpr PixelPoint ReadOrigin{O, O};

class ReadBackTest : public ::testing::TestWithParam<ReadBackCase> {
protected:
    // The slots get values no case expects, so a slot that readBackTable leaves unwritten shows up
    // as a failure. The count of 3 is likewise there to be overwritten, for instance by 0 for the
    // empty table.
    void SetUp() override {
        resetGeometry(scene, 857, 672);
        clearPoints(scene);
        scene.PointCount = 3;
        for (int k = 1; k <= 60; ++k) {
            scene.Points[static_cast<std::size_t>(k)] = {k, -k};  // whatever was there before
        }
    }

    Scene scene;
};

TEST_P(ReadBackTest, RewritesAllEightSlotsFromTheTexts) {
    const ReadBackCase& row = GetParam();
    TypedCoordinates typed;
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // The case arrays start at 0, while the typed coordinates and the scene's points start at
        // 1, slot 0 being the origin handle. A null pointer must become an empty text here,
        // because a string cannot be assigned from null.
        typed.x[i + 1] = row.typed.x[i] != nullptr ? row.typed.x[i] : "";
        typed.y[i + 1] = row.typed.y[i] != nullptr ? row.typed.y[i] : "";
    }
    readBackTable(scene, typed);
    EXPECT_EQ(scene.PointCount, row.count);
    for (int k = 1; k <= MaxPoints; ++k) {
        const PixelPoint want = row.points[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(scene.Points[static_cast<std::size_t>(k)], want)
            << "point " << k << " is (" << scene.Points[static_cast<std::size_t>(k)].x << ", "
            << scene.Points[static_cast<std::size_t>(k)].y << ")";
    }
    EXPECT_EQ(scene.Points[0], ReadOrigin);  // the origin handle and unused slots stay
    // Slot 9 still has its value from SetUp, so the rewriting must end at slot 8.
    EXPECT_EQ(scene.Points[9], (PixelPoint{9, -9}));
}

constexpr std::array<PixelPoint, MaxPoints> AllAtOrigin{
    ReadOrigin, ReadOrigin, ReadOrigin, ReadOrigin, ReadOrigin, ReadOrigin, ReadOrigin, ReadOrigin};

// Names the leading points of a case and leaves the remaining slots at the origin, where an empty
// row is expected to land.
constexpr std::array<PixelPoint, MaxPoints> with(PixelPoint a, PixelPoint b = ReadOrigin,
                                                 PixelPoint c = ReadOrigin,
                                                 PixelPoint d = ReadOrigin,
                                                 PixelPoint e = ReadOrigin) {
    return {a, b, c, d, e, ReadOrigin, ReadOrigin, ReadOrigin};
}

// One garbage text in B's x cell must not disturb A and C.
constexpr Typed garbageInB(const char* text) {
    return Typed{{"1", text, "-1"}, {"1", "0", "-1"}};
}
// B's expected x depends on how much of the text can be read: the origin if nothing can, O + 60
// for "1,2,3", which counts as 1.2 (1.2 * 50 = 60), and 100000 for "1e999", which is clamped. The
// words for infinity and nan count as unreadable and give the origin, not the edge.
constexpr auto aroundGarbage(std::int32_t bx) {
    return with({O + 50, O - 50}, {bx, O}, {O - 50, O + 50});
}

// The count is the last row whose x text is not empty, and a single blank is enough. So x texts in
// rows 1, 2 and 5 give 5, and emptying the third x gives 2 although its y of 3 still puts slot 3
// at O - 150. Rounding goes to the nearest pixel, 1.234 * 50 = 61.7 to 62, and exact halves go to
// the even one: 12.5 to 12, 37.5 to 38. Clamping acts on the pixel: 5000 units would be 250336 and
// become 100000.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBackTest,
    ::testing::Values(
        ReadBackCase{"EmptyTable", {}, 0, AllAtOrigin},
        ReadBackCase{"ThreePoints",
                     {{"1,5", "0", "-2,04"}, {"-0,5", "3", "0,02"}},
                     3,
                     with({O + 75, O + 25}, {O, O - 150}, {O - 102, O - 1})},
        ReadBackCase{
            "RoundsTypedValuesToThePixel", {{"1,234"}, {"1,234"}}, 1, with({O + 62, O - 62})},
        ReadBackCase{"DecimalPointAndCommaAlike",
                     {{"1.5", "1,5"}, {"-.5", "-,5"}},
                     2,
                     with({O + 75, O + 25}, {O + 75, O + 25})},
        ReadBackCase{"ExactHalfPixelsGoToEven",
                     {{"0,25", "-0,25"}, {"0,75", "-0,75"}},
                     2,
                     with({O + 12, O - 38}, {O - 12, O + 38})},
        ReadBackCase{
            "ValueInRowFiveCountsFiveWithEmptyRowsAtTheOrigin",
            {{"1", "2", nullptr, nullptr, "3"}, {"1", "2", nullptr, nullptr, nullptr}},
            5,
            with({O + 50, O - 50}, {O + 100, O - 100}, ReadOrigin, ReadOrigin, {O + 150, O})},
        ReadBackCase{"EmptiedLastXCellDropsThePoint",
                     {{"1", "2", nullptr}, {"1", "2", "3"}},
                     2,
                     with({O + 50, O - 50}, {O + 100, O - 100}, {O, O - 150})},
        ReadBackCase{"EmptiedEarlierXCellMovesThePointToXZero",
                     {{"1", nullptr, "3"}, {"1", "2", "3"}},
                     3,
                     with({O + 50, O - 50}, {O, O - 100}, {O + 150, O - 150})},
        ReadBackCase{"BlankXCellCounts", {{" "}, {"2"}}, 1, with({O, O - 100})},
        ReadBackCase{"YAloneDoesNotCount", {{}, {"2"}}, 0, with({O, O - 100})},
        ReadBackCase{"EighthPlace",
                     {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "1"}},
                     8,
                     {ReadOrigin,
                      ReadOrigin,
                      ReadOrigin,
                      ReadOrigin,
                      ReadOrigin,
                      ReadOrigin,
                      ReadOrigin,
                      {O + 50, O}}},
        ReadBackCase{
            "LargeValuesClampToThePixelRange",
            {{"5000", "-5000", "1e999", "-1e999"}, {"5000", "-5000", "1e999", "-1e999"}},
            4,
            with({100000, -100000}, {-100000, 100000}, {100000, -100000}, {-100000, 100000})},
        ReadBackCase{"GarbageLetters", garbageInB("abc"), 3, aroundGarbage(O)},
        ReadBackCase{"GarbageTwoCommas", garbageInB("1,2,3"), 3, aroundGarbage(O + 60)},
        ReadBackCase{"GarbageDoubleSign", garbageInB("--5"), 3, aroundGarbage(O)},
        ReadBackCase{"GarbageHugeExponent", garbageInB("1e999"), 3, aroundGarbage(100000)},
        ReadBackCase{"GarbageNan", garbageInB("nan"), 3, aroundGarbage(O)},
        ReadBackCase{"GarbageBlank", garbageInB(" "), 3, aroundGarbage(O)},
        ReadBackCase{"GarbageUmlauts", garbageInB("\xC3\xA4\xC3\xB6"), 3, aroundGarbage(O)},
        ReadBackCase{"GarbageInfinity", garbageInB("-inf"), 3, aroundGarbage(O)}),
    [](const ::testing::TestParamInfo<ReadBackCase>& row) { return std::string(row.param.name); });

// The scale and the stored handle disagree on purpose. The text 1 must land at 200 + 50 = 250; had
// the handle been used, it would be 386. The handle itself must stay untouched.
TEST(ReadBack, TheOriginComesFromTheScaleNotFromTheStoredHandle) {
    Scene scene;
    scene.Scale = 1.0;  // origin 200
    scene.Points[0] = {336, 336};
    TypedCoordinates typed;
    typed.x[1] = "1";
    readBackTable(scene, typed);
    EXPECT_EQ(scene.Points[1], (PixelPoint{250, 200}));
    EXPECT_EQ(scene.Points[2], (PixelPoint{200, 200}));
    EXPECT_EQ(scene.Points[0], (PixelPoint{336, 336}));
}

TEST(ReadBack, ShownTextsReadBackOntoTheSamePixels) {
    // Every pixel offset the table can show lands on itself again.
    Scene scene;
    resetGeometry(scene, 857, 672);
    // The step of 7 shares no factor with 50, so the loop meets all fifty fractions of a unit
    // without trying each pixel. For x = -100000 the texts stand for -2006.72 and 2006.72, and
    // both must lead back to -100000.
    for (std::int32_t x = -100000; x <= 100000; x += 7) {
        const std::string shownX = FormatNumber(1, 5, static_cast<double>(x - O) / 50.0);
        const std::string shownY = FormatNumber(1, 5, static_cast<double>(O - x) / 50.0);
        TypedCoordinates typed;
        typed.x[1] = shownX;
        typed.y[1] = shownY;
        readBackTable(scene, typed);
        // ASSERT ends the test at the first mismatch, which keeps a systematic error from printing
        // thousands of failures.
        ASSERT_EQ(scene.Points[1], (PixelPoint{x, x})) << shownX << " " << shownY;
    }
}

}  // namespace
}  // namespace vs
