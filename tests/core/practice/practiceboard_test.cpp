// The pupil's points on the paper: placed, grabbed, dragged, removed, moved by keys.
#include "core/practice/practiceboard.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// The x limits are -10 and 10, and a point may stand on the border itself.
const PracticePaper Paper{-10, 10, -8, 8};

TEST(PracticeBoard, APressPlacesTheNextMissingPointOrGrabsThePointThere) {
    PracticeBoard board;
    board.reset(3);
    EXPECT_EQ(board.nextMissing(), 0);
    EXPECT_TRUE(board.press({2, 2}));
    EXPECT_TRUE(board.isHeld());
    EXPECT_TRUE(board.dragTo({4, 2}));
    // The result reports a change, not whether a point is held.
    EXPECT_FALSE(board.dragTo({4, 2})) << "no move, no change";
    board.release();
    EXPECT_FALSE(board.dragTo({6, 2})) << "released";
    EXPECT_TRUE(board.press({0, 0}));
    EXPECT_EQ(board.selected(), 1);
    board.release();
    // Point 0 was dragged from (2, 2) to (4, 2), so it has to be found at its new place.
    EXPECT_TRUE(board.press({4, 2}));
    EXPECT_EQ(board.selected(), 0) << "grabbed, not a new point";
    EXPECT_EQ(board.placedCount(), 2);
    board.release();
    EXPECT_TRUE(board.removeAt({4, 2}));
    // Removing the selected point leaves no selection, shown as -1.
    EXPECT_EQ(board.selected(), -1);
    EXPECT_FALSE(board.removeAt({4, 2}));
    EXPECT_TRUE(board.press({-2, 0}));
    EXPECT_EQ(board.selected(), 0) << "the gap is filled first";
    board.release();
    EXPECT_TRUE(board.press({8, 8}));
    board.release();
    // The spot is free, so there is neither a point to grab nor one left to place.
    EXPECT_FALSE(board.press({-8, -8})) << "every point is placed";
    // The answer follows the point index, not the order of placing: index 0 was refilled after
    // index 1.
    const PracticeAnswer answer = board.answer();
    ASSERT_EQ(answer.points.size(), 3U);
    EXPECT_EQ(answer.points[0], AnswerPoint::placed({-2, 0}));
    EXPECT_EQ(answer.points[2], AnswerPoint::placed({8, 8}));
}

TEST(PracticeBoard, KeysMoveTheSelectedPointOnThePaperAndSelectAnother) {
    PracticeBoard board;
    board.reset(3);
    EXPECT_FALSE(board.moveSelected({2, 0}, Paper)) << "nothing selected";
    board.place(0, {8, 0});
    board.place(2, {0, 0});
    // Placing a point also selects it, which the key moves below rely on.
    EXPECT_EQ(board.selected(), 2);
    EXPECT_TRUE(board.moveSelected({0, -2}, Paper));
    EXPECT_EQ(board.points()[2], (GridPoint{0, -2}));
    EXPECT_TRUE(board.selectNext(true));
    EXPECT_EQ(board.selected(), 0) << "round the end, past the missing point";
    EXPECT_TRUE(board.moveSelected({2, 0}, Paper));
    // A step across the border is refused as a whole, and x stays at 10.
    EXPECT_FALSE(board.moveSelected({2, 0}, Paper)) << "x 12 leaves the paper";
    EXPECT_EQ(board.points()[0], (GridPoint{10, 0}));
    // Backwards from 0 wraps to 2, again past the missing point 1.
    EXPECT_TRUE(board.selectNext(false));
    EXPECT_EQ(board.selected(), 2);
    board.reset(1);
    board.place(0, {0, 0});
    EXPECT_FALSE(board.selectNext(true)) << "no other point";
    // After reset(1) the sole valid index is 0.
    EXPECT_FALSE(board.place(1, {0, 0}));
}

}  // namespace
}  // namespace vs
