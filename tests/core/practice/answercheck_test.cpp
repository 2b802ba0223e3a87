/*
 * Checks the feedback on a pupil's answer to a translation task, from the kind of mistake down to
 * the exact German sentence. Each test builds one or two tasks on the same figure and shift, fills
 * a table of answers and sends each row through one shared comparison. Placed points, typed
 * coordinates and slider values differ only in how the answer is built. Grid values are in half
 * units while the sentences speak of whole units, so a difference of 1 reads as 0,5.
 */
#include "core/practice/answercheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace vs {
namespace {

// A(1|0), B(4|1), C(2|3) moved by (3|-2): A'(4|-2), B'(7|-1), C'(5|1). In half units.
const std::vector<GridPoint> Figure{{2, 0}, {8, 2}, {4, 6}};
// The two steps differ in size and neither is zero, so the right shift (6, -4), the opposite (-6,
// 4) and the swapped (-4, 6) stay distinct. With equal steps or a zero, some of the mistakes below
// could no longer be told apart.
const GridPoint Shift{6, -4};

PracticeTask task(TaskKind kind, int level = 1) {
    return {kind, level, Figure, Shift};
}

// An empty optional turns into a default AnswerPoint, which stands for a point not given. The
// position in the list says which point is meant, so a gap must be passed as nullopt and not left
// out, unless it is at the end.
PracticeAnswer placed(std::vector<std::optional<GridPoint>> points) {
    PracticeAnswer answer;
    for (const auto& p : points) {
        answer.points.push_back(p ? AnswerPoint::placed(*p) : AnswerPoint{});
    }
    return answer;
}

// Leaves the points empty, since a slider answer consists of the shift alone.
PracticeAnswer slid(GridPoint shift) {
    PracticeAnswer answer;
    answer.shift = shift;
    return answer;
}

struct Case {
    const char* name;
    PracticeTask task;
    PracticeAnswer answer;
    std::vector<Mistake> mistakes;  // of the items, in order
    // Parallel to mistakes: the index of the point an item speaks of, or -1 when it concerns the
    // whole answer.
    std::vector<int> itemPoints;
    // Indices of points that stand in a wrong place. Missing points and coordinates off the grid
    // get an item but do not appear here.
    std::vector<int> wrongPoints;
    // The sentences of the items in order, joined by one blank.
    std::string text;
};

// Splits the items into two lists so that a failure shows mistakes and point indices separately.
// The row's name goes into each message because the rows share one test.
void expectFeedback(const Case& c) {
    const Feedback feedback = checkAnswer(c.task, c.answer);
    std::vector<Mistake> mistakes;
    std::vector<int> points;
    for (const FeedbackItem& item : feedback.items) {
        mistakes.push_back(item.mistake);
        points.push_back(item.point);
    }
    // The answer counts as right only if None is the sole item, so the flag needs no column of its
    // own in the table.
    EXPECT_EQ(feedback.right, c.mistakes == std::vector<Mistake>{Mistake::None}) << c.name;
    EXPECT_EQ(mistakes, c.mistakes) << c.name;
    EXPECT_EQ(points, c.itemPoints) << c.name;
    EXPECT_EQ(feedback.wrongPoints, c.wrongPoints) << c.name;
    EXPECT_EQ(feedback.text(), c.text) << c.name;
}

// The expected image is (8, -4), (14, -2), (10, 2). B' at (12, -2) is 2 half units short in x,
// hence "1 Einheit zu weit links"; at (15, 0) it is 1 too far right and 2 too high, hence 0,5 and
// 1.
TEST(AnswerCheck, PlacedImagePoints) {
    // A special mistake is preferred to a plain offset when the place fits it. Subtracting the
    // shift from A (2, 0) gives (-4, 4), the wrong direction; adding the swapped shift gives (-2,
    // 6); swapping x and y of A' gives (-4, 8). B' at (10, 2) stands where C' belongs, so it was
    // counted from the wrong point.
    const PracticeTask draw = task(TaskKind::DrawImage);
    // A mistake shared by all three points becomes one item with point -1, though wrongPoints
    // still lists 0, 1 and 2. If only one point is placed, the same mistake is tied to that point.
    // The praise "Die Verschiebung stimmt" goes with a missing point only while the placed ones
    // are right.
    const Case cases[] = {
        {"right",
         draw,
         placed({{{8, -4}}, {{14, -2}}, {{10, 2}}}),
         {Mistake::None},
         {-1},
         {},
         "Richtig!"},
        {"one unit too far left",
         draw,
         placed({{{8, -4}}, {{12, -2}}, {{10, 2}}}),
         {Mistake::Offset},
         {1},
         {1},
         "B' liegt 1 Einheit zu weit links."},
        {"half units and both directions",
         draw,
         placed({{{8, -4}}, {{15, 0}}, {{10, 2}}}),
         {Mistake::Offset},
         {1},
         {1},
         "B' liegt 0,5 Einheiten zu weit rechts und 1 Einheit zu weit oben."},
        {"units in the plural",
         draw,
         placed({{{8, -4}}, {{14, -2}}, {{10, -2}}}),
         {Mistake::Offset},
         {2},
         {2},
         "C' liegt 2 Einheiten zu weit unten."},
        {"left on the original point",
         draw,
         placed({{{2, 0}}, {{14, -2}}, {{10, 2}}}),
         {Mistake::Offset},
         {0},
         {0},
         "A' liegt 3 Einheiten zu weit links und 2 Einheiten zu weit oben."},
        {"every point the wrong way",
         draw,
         placed({{{-4, 4}}, {{2, 6}}, {{-2, 10}}}),
         {Mistake::WrongDirection},
         {-1},
         {0, 1, 2},
         "Du hast in die falsche Richtung verschoben."},
        {"one point the wrong way",
         draw,
         placed({{{8, -4}}, {{2, 6}}, {{10, 2}}}),
         {Mistake::WrongDirection},
         {1},
         {1},
         "Bei B' hast du in die falsche Richtung verschoben."},
        {"steps swapped everywhere",
         draw,
         placed({{{-2, 6}}, {{4, 8}}, {{0, 12}}}),
         {Mistake::SwappedShift},
         {-1},
         {0, 1, 2},
         "Du hast die Schritte nach rechts oder links und nach oben oder unten vertauscht."},
        {"x and y of a point swapped",
         draw,
         placed({{{-4, 8}}, {{14, -2}}, {{10, 2}}}),
         {Mistake::SwappedCoordinates},
         {0},
         {0},
         "Bei A' hast du x und y vertauscht."},
        {"counted from another point",
         draw,
         placed({{{8, -4}}, {{10, 2}}, {{10, 2}}}),
         {Mistake::WrongStart},
         {1},
         {1},
         "B' liegt dort, wo C' hingehört. Zähle von B aus."},
        {"forgotten point, the rest right",
         draw,
         placed({{{8, -4}}, {{14, -2}}, std::nullopt}),
         {Mistake::Missing},
         {2},
         {},
         "Die Verschiebung stimmt, aber C' fehlt."},
        {"forgotten point beside a wrong one",
         draw,
         placed({{{8, -4}}, {{12, -2}}, std::nullopt}),
         {Mistake::Offset, Mistake::Missing},
         {1, 2},
         {1},
         "B' liegt 1 Einheit zu weit links. C' fehlt."},
        {"a short answer lacks the last points",
         draw,
         placed({{{8, -4}}}),
         {Mistake::Missing, Mistake::Missing},
         {1, 2},
         {},
         "Die Verschiebung stimmt, aber B' fehlt. Die Verschiebung stimmt, aber C' fehlt."},
        {"a long answer's extra points are left out",
         draw,
         placed({{{8, -4}}, {{14, -2}}, {{10, 2}}, {{0, 0}}}),
         {Mistake::None},
         {-1},
         {},
         "Richtig!"},
        {"nothing placed",
         draw,
         placed({std::nullopt, std::nullopt, std::nullopt}),
         {Mistake::NothingGiven},
         {-1},
         {},
         "Du hast noch keinen Punkt gesetzt."},
        {"an empty answer",
         draw,
         PracticeAnswer{},
         {Mistake::NothingGiven},
         {-1},
         {},
         "Du hast noch keinen Punkt gesetzt."},
        {"a lone wrong-way point is named, not generalised",
         draw,
         placed({{{-4, 4}}, std::nullopt, std::nullopt}),
         {Mistake::WrongDirection, Mistake::Missing, Mistake::Missing},
         {0, 1, 2},
         {0},
         "Bei A' hast du in die falsche Richtung verschoben. B' fehlt. C' fehlt."},
    };
    for (const Case& c : cases) {
        expectFeedback(c);
    }
}

// The original points are counted back from the image: A' - (3|-2).
TEST(AnswerCheck, PlacedOriginalPoints) {
    // The roles are reversed: the image is given and the figure itself is the expected answer, so
    // the sentences name A where they named A' before. Adding the shift once more, as in A' (8,
    // -4) to (14, -8), is the wrong direction here. A at (8, 2) stands on B's place.
    const PracticeTask back = task(TaskKind::FindPreimage, 2);
    const Case cases[] = {
        {"right",
         back,
         placed({{{2, 0}}, {{8, 2}}, {{4, 6}}}),
         {Mistake::None},
         {-1},
         {},
         "Richtig!"},
        {"shifted forward instead of back",
         back,
         placed({{{14, -8}}, {{20, -6}}, {{16, -2}}}),
         {Mistake::WrongDirection},
         {-1},
         {0, 1, 2},
         "Du hast in die falsche Richtung verschoben."},
        {"counted from another image point",
         back,
         placed({{{8, 2}}, {{8, 2}}, {{4, 6}}}),
         {Mistake::WrongStart},
         {0},
         {0},
         "A liegt dort, wo B hingehört. Zähle von A' aus."},
        {"half a unit off",
         back,
         placed({{{2, 0}}, {{8, 2}}, {{4, 5}}}),
         {Mistake::Offset},
         {2},
         {2},
         "C liegt 0,5 Einheiten zu weit unten."},
        {"forgotten",
         back,
         placed({std::nullopt, {{8, 2}}, {{4, 6}}}),
         {Mistake::Missing},
         {0},
         {},
         "Die Verschiebung stimmt, aber A fehlt."},
    };
    for (const Case& c : cases) {
        expectFeedback(c);
    }
}

// Typed values are in whole units, unlike the grid points of the other tests. At level 2, 4.5 is
// one half unit beyond 4 and so an ordinary offset; at level 1 the same value is off the grid.
TEST(AnswerCheck, TypedCoordinates) {
    const PracticeTask whole = task(TaskKind::ComputeCoordinates, 1);
    const PracticeTask halves = task(TaskKind::ComputeCoordinates, 2);
    // The level is handed over separately from the task, so a row must use the same one in both
    // places. It decides which numbers lie on the grid.
    auto typed = [](int level, std::vector<std::pair<double, double>> pairs) {
        PracticeAnswer answer;
        for (const auto& [x, y] : pairs) {
            answer.points.push_back(typedAnswerPoint(x, y, level));
        }
        return answer;
    };
    // NaN and 1e300 share one row: neither may slip through as a coordinate, and the point is
    // reported once although both of its values are unusable.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"right",
         whole,
         typed(1, {{4, -2}, {7, -1}, {5, 1}}),
         {Mistake::None},
         {-1},
         {},
         "Richtig!"},
        {"x and y swapped",
         whole,
         typed(1, {{4, -2}, {-1, 7}, {5, 1}}),
         {Mistake::SwappedCoordinates},
         {1},
         {1},
         "Bei B' hast du x und y vertauscht."},
        {"subtracted",
         whole,
         typed(1, {{-2, 2}, {1, 3}, {-1, 5}}),
         {Mistake::WrongDirection},
         {-1},
         {0, 1, 2},
         "Du hast in die falsche Richtung verschoben."},
        {"a half at level 1",
         whole,
         typed(1, {{4.5, -2}, {7, -1}, {5, 1}}),
         {Mistake::OffGrid},
         {0},
         {},
         "Bei A' stimmt eine Koordinate nicht: In dieser Aufgabe sind alle Koordinaten ganze "
         "Zahlen."},
        {"a half is on the grid at level 2",
         halves,
         typed(2, {{4.5, -2}, {7, -1}, {5, 1}}),
         {Mistake::Offset},
         {0},
         {0},
         "A' liegt 0,5 Einheiten zu weit rechts."},
        {"a tenth at level 2",
         halves,
         typed(2, {{4, -2}, {7, -1.3}, {5, 1}}),
         {Mistake::OffGrid},
         {1},
         {},
         "Bei B' stimmt eine Koordinate nicht: In dieser Aufgabe sind alle Koordinaten ganze oder "
         "halbe Zahlen wie 1,5."},
        {"no number at all",
         halves,
         typed(2, {{4, -2}, {7, -1}, {nan, 1e300}}),
         {Mistake::OffGrid},
         {2},
         {},
         "Bei C' stimmt eine Koordinate nicht: In dieser Aufgabe sind alle Koordinaten ganze oder "
         "halbe Zahlen wie 1,5."},
        {"nothing typed",
         whole,
         placed({std::nullopt, std::nullopt, std::nullopt}),
         {Mistake::NothingGiven},
         {-1},
         {},
         "Du hast noch keine Koordinaten eingetragen."},
    };
    // Off-grid rows expect an empty wrongPoints, since such a value has no grid point that could
    // be marked. -1.3 is one: doubled it gives -2.6, not a whole number of half units.
    for (const Case& c : cases) {
        expectFeedback(c);
    }
}

TEST(AnswerCheck, SliderValues) {
    // Only the shift is judged, so each item has point -1 and wrongPoints stays empty.
    const PracticeTask find = task(TaskKind::FindShift);
    // Both signs flipped is one wrong direction for the whole shift, while a single flipped sign
    // is blamed on its slider. Otherwise each axis is measured alone: (5, 0) against (6, -4) is 1
    // half unit too far left and 4 too high, giving two items, horizontal first. Both sliders at 0
    // count as not moved, but a single 0 is an offset.
    const Case cases[] = {
        {"right", find, slid({6, -4}), {Mistake::None}, {-1}, {}, "Richtig!"},
        {"not moved",
         find,
         slid({0, 0}),
         {Mistake::NothingGiven},
         {-1},
         {},
         "Du hast die Regler noch nicht bewegt."},
        {"the opposite shift",
         find,
         slid({-6, 4}),
         {Mistake::WrongDirection},
         {-1},
         {},
         "Du hast in die falsche Richtung verschoben."},
        {"sliders swapped",
         find,
         slid({-4, 6}),
         {Mistake::SwappedShift},
         {-1},
         {},
         "Du hast die Schritte nach rechts oder links und nach oben oder unten vertauscht."},
        {"horizontal short",
         find,
         slid({4, -4}),
         {Mistake::Offset},
         {-1},
         {},
         "Das Bild liegt 1 Einheit zu weit links. Ändere den Regler „Horizontal“."},
        {"vertical too far",
         find,
         slid({6, -7}),
         {Mistake::Offset},
         {-1},
         {},
         "Das Bild liegt 1,5 Einheiten zu weit unten. Ändere den Regler „Vertikal“."},
        {"horizontal the wrong way",
         find,
         slid({-6, -4}),
         {Mistake::SliderDirection},
         {-1},
         {},
         "Beim Regler „Horizontal“ stimmt die Richtung nicht: Es geht 3 nach rechts, nicht 3 nach "
         "links."},
        {"both off",
         find,
         slid({5, 0}),
         {Mistake::Offset, Mistake::Offset},
         {-1, -1},
         {},
         "Das Bild liegt 0,5 Einheiten zu weit links. Ändere den Regler „Horizontal“. Das Bild "
         "liegt 2 Einheiten zu weit oben. Ändere den Regler „Vertikal“."},
    };
    for (const Case& c : cases) {
        expectFeedback(c);
    }
}

}  // namespace
}  // namespace vs
