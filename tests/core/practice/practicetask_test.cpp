/*
 * Checks the tasks of a series from several sides: how the drawing paper follows from the window,
 * how pixels snap to the grid, which geometric rules a generated task keeps, how it is worded, and
 * which exact tasks a code yields. Points and shifts are whole numbers of half units, while the
 * texts for pupils show units. The geometry helpers recompute the rules from the points alone, and
 * expectGoodTask applies them to the tasks of many seeds, levels and kinds.
 */
#include "core/practice/practicetask.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/practice/seriescode.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

// Twice the signed area of the triangle o, a, b; zero means that the three lie on one line. For
// (0,0), (4,0), (0,4) it is 4 * 4 - 0 * 0 = 16. The differences are widened to 64 bits before they
// are multiplied.
std::int64_t cross(GridPoint o, GridPoint a, GridPoint b) {
    return std::int64_t{a.x - o.x} * (b.y - o.y) - std::int64_t{a.y - o.y} * (b.x - o.x);
}

// Gives -1, 0 or 1, so that signs can be multiplied in segmentsMeet without multiplying two large
// cross products.
int sign(std::int64_t v) {
    return (v > 0) - (v < 0);
}

// Whether the segments pq and rs cross or touch (points in general position are enough here:
// the figure has no three points on a line).
bool segmentsMeet(GridPoint p, GridPoint q, GridPoint r, GridPoint s) {
    // Two segments meet when the ends of each lie on different sides of the other's line, or on
    // it. Four points on one line would make both products 0 and count as meeting even when the
    // segments are far apart, which is why general position is needed.
    return sign(cross(p, q, r)) * sign(cross(p, q, s)) <= 0 &&
           sign(cross(r, s, p)) * sign(cross(r, s, q)) <= 0;
}

// Tests each pair of edges that share no corner; edge i runs from point i to the next, and the
// last one closes the figure. With four points only the pairs 0 and 2 and 1 and 3 remain, and a
// triangle has none.
bool hasCrossing(const std::vector<GridPoint>& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges touch in their common corner and would always be reported. The
            // first and the last edge are neighbours too, because the figure is closed.
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (!neighbours &&
                segmentsMeet(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

// One settings value per kind and level, with the empty kind for a mix added at the end. The
// length of 20 gives many tasks for each seed.
std::vector<SeriesSettings> everySetting(std::uint32_t seed) {
    std::vector<SeriesSettings> all;
    std::vector<std::optional<TaskKind>> kinds(AllTaskKinds.begin(), AllTaskKinds.end());
    kinds.emplace_back(std::nullopt);
    for (const auto kind : kinds) {
        for (int level = LowestLevel; level <= HighestLevel; ++level) {
            all.push_back({kind, level, 20, seed});
        }
    }
    return all;
}

// The where text goes into each message because the caller loops over thousands of tasks, and a
// bare failure would not tell which code and task broke the rule.
void expectGoodTask(const PracticeTask& task, const std::string& where) {
    const auto count = static_cast<int>(task.figure.size());
    EXPECT_GE(count, FewestTaskPoints) << where;
    EXPECT_LE(count, MostTaskPoints) << where;
    EXPECT_NE(task.shift, GridPoint{}) << where;
    EXPECT_LE(std::abs(task.shift.x), LargestShiftStep) << where;
    EXPECT_LE(std::abs(task.shift.y), LargestShiftStep) << where;

    const PracticePaper paper = designedPaper(task.kind);
    // The image's points follow the figure's in one list, so an index from figure.size() on means
    // an image point. The checks below thereby also cover distances between the figure and its
    // image.
    std::vector<GridPoint> all = task.figure;
    const std::vector<GridPoint> image = task.image();
    all.insert(all.end(), image.begin(), image.end());
    // The remainder is compared with 0 and not with 1, because an odd negative number gives -1 in
    // C++: -3 % 2 is -1.
    bool anyHalf = task.shift.x % 2 != 0 || task.shift.y % 2 != 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(paper.contains(all[i])) << where << " point " << i;
        anyHalf = anyHalf || all[i].x % 2 != 0 || all[i].y % 2 != 0;
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const std::int64_t dx = all[i].x - all[j].x;
            const std::int64_t dy = all[i].y - all[j].y;
            // Squared distance in half units: 4 is a distance of 2, one whole unit. Points any
            // closer would be hard to tell apart on the paper.
            EXPECT_GE(dx * dx + dy * dy, 4) << where << " points " << i << " and " << j;
        }
    }
    // Holds in both directions: a level 1 task has no half unit anywhere, and a level 2 task has
    // at least one, in the shift, the figure or the image.
    EXPECT_EQ(anyHalf, task.level == 2) << where;
    for (std::size_t i = 0; i < task.figure.size(); ++i) {
        for (std::size_t j = i + 1; j < task.figure.size(); ++j) {
            for (std::size_t k = j + 1; k < task.figure.size(); ++k) {
                const GridPoint a = task.figure[i];
                const GridPoint b = task.figure[j];
                const GridPoint c = task.figure[k];
                const std::int64_t area = cross(a, b, c);
                // The cross product is base times height of the triangle, so a height of at least
                // 2 means area * area >= 4 * base * base, with no square root. For (0,0), (4,0),
                // (0,4) and its longest side, 256 >= 4 * 32 = 128 holds. Each side has to serve as
                // the base once, since the smallest height belongs to the longest side.
                for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
                    const std::int64_t dx = p.x - q.x;
                    const std::int64_t dy = p.y - q.y;
                    // The third point at least a unit (2 half units) off the line pq.
                    EXPECT_GE(area * area, 4 * (dx * dx + dy * dy))
                        << where << " nearly on a line " << i << j << k;
                }
            }
        }
    }
    // The triple check above is what makes this test meaningful: it rules out three points on a
    // line, as segmentsMeet requires.
    EXPECT_FALSE(hasCrossing(task.figure)) << where;
}

TEST(PracticePaper, FollowsTheFrameGeometry) {
    struct Case {
        const char* name;
        FrameGeometry geometry;
        PracticePaper paper;
    };
    // The paper lists its left, right, lowest and highest grid line in half units, 25 pixels each.
    // In the square case the axis is at 200: line -7 lies at pixel 25 and is kept, while +7 to the
    // right would lie at 375 and is left out. Upwards and downwards it is the same with the sides
    // exchanged.
    const Case cases[] = {
        // Origin row 336, y axis at column 386: x from -7,72 to 9,42 units, y +-6,72.
        {"designed", {857, 672, 857, 672, 336, 50}, {-14, 17, -12, 12}},
        {"table shown", {857, 672, 857, 554, 336, 50}, {-14, 17, -7, 12}},
        // The margin exactly on a grid line: the line is still inside.
        {"square, axis in the middle", {400, 400, 400, 400, 200, 0}, {-7, 6, -6, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(practicePaper(c.geometry), c.paper) << c.name;
    }
}

// The designed window's paint box is 857 x 672 with the origin at 336 (the lesson's tests
// pin that size); the table takes 118 pixels of it.
TEST(PracticePaper, DesignedPaperIsTheLessonsPaintBox) {
    const FrameGeometry designed{857, 672, 857, 672, 336, 50};
    for (const TaskKind kind : {TaskKind::DrawImage, TaskKind::FindShift, TaskKind::FindPreimage}) {
        EXPECT_EQ(designedPaper(kind), practicePaper(designed));
    }
    // 672 - 118 is the height of 554 used in the case above, so with the table the paper ends at
    // -7 instead of -12 and the other three sides stay.
    const FrameGeometry withTable{857, 672, 857, 672 - 118, 336, 50};
    EXPECT_EQ(designedPaper(TaskKind::ComputeCoordinates), practicePaper(withTable));
}

// Snapping rounds to the nearest line, and a tie goes right or up, also for negative values. A
// unit is 50 pixels; level 1 snaps to whole units, so its results are even, and level 2 to half
// units. Pixel rows grow downwards, so y changes its sign. The result is not limited to the paper,
// as the far point shows.
TEST(PracticePaper, SnapsToTheTasksGrid) {
    struct Case {
        const char* name;
        PixelPoint stored;
        int level;
        GridPoint expected;
    };
    const std::int32_t origin = 336;
    const Case cases[] = {
        {"origin", {336, 336}, 1, {0, 0}},
        {"just short of half a unit", {336 + 24, 336 - 24}, 1, {0, 0}},
        {"exactly half a unit goes right and up", {336 + 25, 336 - 25}, 1, {2, 2}},
        {"half a unit left and down goes to the line right and up",
         {336 - 25, 336 + 25},
         1,
         {0, 0}},
        {"left and down", {336 - 76, 336 + 126}, 1, {-4, -6}},
        {"half units at level 2", {336 + 37, 336 + 13}, 2, {1, -1}},
        {"a quarter goes up at level 2", {336 - 13, 336 - 12}, 2, {-1, 0}},
        {"far off the paper", {-100000, 100000}, 2, {-4013, -3987}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snapToGrid(c.stored, origin, c.level), c.expected) << c.name;
    }
    EXPECT_EQ(snapShift(150, 1), 6);
    EXPECT_EQ(snapShift(-124, 1), -4);
    // A tie at -2.5 units goes up to -2 units, which is -4 half units, while one pixel further
    // gives -6. A division that cuts towards zero would get the negative side wrong: (-126 + 25) /
    // 50 would be -2 instead of -3.
    EXPECT_EQ(snapShift(-125, 1), -4);
    EXPECT_EQ(snapShift(-126, 1), -6);
    EXPECT_EQ(snapShift(-13, 2), -1);
    EXPECT_EQ(snapShift(-12, 2), 0);
    EXPECT_EQ(snapShift(400, 2), 16);
}

TEST(PracticeTask, EveryKindAndLevelGivesGoodTasksOverManySeeds) {
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        // The factor spreads the sixty seeds over the range instead of testing only small
        // neighbouring ones, and the remainder keeps them below the limit.
        for (const SeriesSettings& settings : everySetting(seed * 17389 % SeriesSeedLimit)) {
            const std::vector<PracticeTask> tasks = generateSeries(settings);
            ASSERT_EQ(tasks.size(), 20U);
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                // The series code in the message is enough to generate the failing task again.
                const std::string where = writeSeriesCode(settings) + " task " + std::to_string(i);
                // A mix has no kind of its own to compare with; its order is tested separately
                // below.
                if (settings.kind) {
                    EXPECT_EQ(tasks[i].kind, *settings.kind) << where;
                }
                EXPECT_EQ(tasks[i].level, settings.level) << where;
                expectGoodTask(tasks[i], where);
            }
        }
    }
}

TEST(PracticeTask, AMixTakesEveryKindOnceInEachRoundOfFour) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const std::vector<PracticeTask> tasks = generateSeries({std::nullopt, 1, 20, seed});
        for (std::size_t round = 0; round < tasks.size(); round += 4) {
            std::set<TaskKind> kinds;
            for (std::size_t i = round; i < round + 4; ++i) {
                kinds.insert(tasks[i].kind);
            }
            // Four tasks giving four different kinds means that none is repeated within the round.
            // The length 20 is a multiple of 4, so the inner loop stays inside the list.
            EXPECT_EQ(kinds.size(), 4U) << seed << " round " << round / 4;
        }
    }
}

TEST(PracticeTask, SameCodeSameTasksAndOtherCodesOtherTasks) {
    const SeriesSettings settings{std::nullopt, 2, 10, 4242};
    EXPECT_EQ(generateSeries(settings), generateSeries(settings));
    // Writing the settings as a code and reading them back must lose nothing that affects the
    // tasks.
    EXPECT_EQ(generateSeries(settings),
              generateSeries(*readSeriesCode(writeSeriesCode(settings)).settings));
    SeriesSettings otherSeed = settings;
    otherSeed.seed = 4243;
    EXPECT_NE(generateSeries(settings), generateSeries(otherSeed));
    // The same seed at another length or kind does not repeat the same figures.
    const auto drawFive = generateSeries({TaskKind::DrawImage, 1, 5, 7});
    const auto shiftFive = generateSeries({TaskKind::FindShift, 1, 5, 7});
    // Only the kind differs between these two settings, so the kind must take part in choosing the
    // figures and not just in the wording.
    EXPECT_NE(drawFive.front().figure, shiftFive.front().figure);
    EXPECT_EQ(generateSeries({TaskKind::DrawImage, 1, 7, 7}).size(), 10U)
        << "a length no series has is taken as the nearest one";
}

// Builds a task by hand, so the texts can be tested without the generator. The level is 2 because
// some of the figures and shifts contain half units.
PracticeTask taskOf(TaskKind kind, std::vector<GridPoint> figure, GridPoint shift) {
    return {kind, 2, std::move(figure), shift};
}

TEST(PracticeTask, StatesItselfInShortSentences) {
    struct Case {
        const char* name;
        PracticeTask task;
        const char* german;
    };
    const std::vector<GridPoint> triangle{{0, 0}, {4, 0}, {0, 4}};
    const std::vector<GridPoint> four{{0, 0}, {4, 0}, {4, 4}, {0, 5}};
    // Shifts are halved for the text: (-3, 0) becomes 1,5 nach links and the vector (-1,5|0). A
    // direction with the value 0 is left out of the sentence but stays in the vector.
    const Case cases[] = {
        {"draw the image", taskOf(TaskKind::DrawImage, triangle, {6, -4}),
         "Verschiebe die Figur ABC um 3 nach rechts und 2 nach unten, das ist der Vektor "
         "(3|-2). Setze die Bildpunkte A', B' und C'."},
        {"half units, across only", taskOf(TaskKind::DrawImage, four, {-3, 0}),
         "Verschiebe die Figur ABCD um 1,5 nach links, das ist der Vektor (-1,5|0). Setze die "
         "Bildpunkte A', B', C' und D'."},
        {"find the shift", taskOf(TaskKind::FindShift, triangle, {2, 2}),
         "Die Figur ABC wurde auf A'B'C' verschoben. Stelle die Regler so ein, dass das Bild "
         "genau auf A'B'C' liegt."},
        {"compute the coordinates, up only", taskOf(TaskKind::ComputeCoordinates, triangle, {0, 1}),
         "Die Figur ABC wird um 0,5 nach oben verschoben, das ist der Vektor (0|0,5). Berechne "
         "die Koordinaten von A', B' und C' und trage sie in die Tabelle ein."},
        {"find the original", taskOf(TaskKind::FindPreimage, four, {-2, 8}),
         "Die Figur A'B'C'D' ist entstanden, als eine Figur um 1 nach links und 4 nach oben "
         "verschoben wurde, das ist der Vektor (-1|4). Wo lag diese Figur? Setze die Punkte A, "
         "B, C und D."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(taskStatement(c.task), c.german) << c.name;
    }
    ASSERT_TRUE(setLanguage("en"));
    // The language changes the decimal sign and the vector's separator as well as the words.
    // EXPECT rather than ASSERT lets a mismatch run on to the line that restores German.
    EXPECT_EQ(taskStatement(cases[1].task),
              "Translate the figure ABCD by 1.5 to the left, that is the vector (-1.5, 0). Place "
              "the image points A', B', C' and D'.");
    // The language outlives this test, and the other texts in these tests are expected in German
    // without setting it, so it has to be put back.
    ASSERT_TRUE(setLanguage("de"));
}

// The exact tasks of a few codes. The same constants are checked by the native build and by
// the WebAssembly build under node: identical tasks on desktop and browser.
std::string written(const std::vector<PracticeTask>& tasks) {
    std::ostringstream out;
    for (const PracticeTask& task : tasks) {
        // The kind is written as its number, so the golden strings also pin the enumerators'
        // values: 0 DrawImage, 1 FindShift, 2 ComputeCoordinates, 3 FindPreimage.
        out << static_cast<int>(task.kind) << " (" << task.shift.x << "|" << task.shift.y << ")";
        for (const GridPoint p : task.figure) {
            out << " " << p.x << "," << p.y;
        }
        out << "\n";
    }
    return out.str();
}

TEST(PracticeTask, GoldenSeries) {
    struct Case {
        SeriesSettings settings;
        const char* code;
        const char* tasks;  // kind (shift) figure, in half units
    };
    // In the mix, "3 (-1|2) 12,-4" is a FindPreimage task with the shift (-0,5|1) and its first
    // point at (6|-2). If such a string changes, a code already handed out opens other tasks.
    const Case cases[] = {
        {{TaskKind::DrawImage, 1, 5, 1},
         "2222-23F",
         "0 (-12|4) 8,0 8,8 -2,-6 0,-10 14,-4\n"
         "0 (10|12) 2,-2 -14,-6 -6,-12\n"
         "0 (-6|-8) -4,12 -6,4 0,-2 12,0\n"
         "0 (-10|6) 0,-2 0,-12 10,-12\n"
         "0 (12|-12) 4,6 -6,12 -8,2 0,0\n"},
        {{std::nullopt, 2, 5, 999999},
         "663K-WAA",
         "3 (-1|2) 12,-4 3,0 -6,-1 -9,-10 3,-12\n"
         "0 (0|-5) -5,10 -9,2 -2,-7\n"
         "1 (5|1) 12,-1 4,3 -12,-9 -1,-8\n"
         "2 (6|2) -7,9 -10,6 -5,1 9,1\n"
         "2 (-9|-1) -3,11 0,2 6,-2\n"},
        {{TaskKind::FindPreimage, 2, 5, 31337},
         "59JF-Y2U",
         "3 (-12|6) 12,3 4,5 -2,-7 6,-7 14,-12\n"
         "3 (7|2) 3,2 -1,4 -13,-12 8,-11\n"
         "3 (-6|11) 15,0 0,1 -6,-5 12,-10\n"
         "3 (2|4) 10,1 4,5 -9,2 -13,-3 -6,-12\n"
         "3 (12|-12) 5,3 -13,5 -13,1\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeSeriesCode(c.settings), c.code);
        EXPECT_EQ(written(generateSeries(c.settings)), c.tasks) << c.code;
    }
}

}  // namespace
}  // namespace vs
