// The paper of a practice task: where the points stand, how the given points, the answer, the
// marks, the hint and the solution look.
#include "core/practice/practicedrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/practice/practicedescription.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Call;
using test::Op;
using test::RecordingCanvas;

// The lesson's geometry at the designed size: the y axis at column 386, the x axis at row 336.
const FrameGeometry Designed{857, 672, 857, 672, 336, 50};

// A, B, C at (1|1), (3|1), (1|3) in whole units, moved 2 to the right.
const PracticeTask Draw{TaskKind::DrawImage, 1, {{2, 2}, {6, 2}, {2, 6}}, {4, 0}};

// The picture holds a pointer to the task, so the task must outlive it; a temporary would leave it
// dangling. Without an answer the span is empty, which suits a slider task.
PracticePicture pictureOf(const PracticeTask& task,
                          std::span<const std::optional<GridPoint>> answer = {}) {
    PracticePicture picture;
    picture.task = &task;
    picture.answer = answer;
    return picture;
}

// Records the drawing calls in their order instead of painting, so tests can count and compare
// them.
std::vector<Call> calls(const PracticePicture& picture) {
    RecordingCanvas canvas;
    drawPracticeFigure(canvas, Designed, picture);
    return canvas.calls();
}

std::vector<std::string> texts(const std::vector<Call>& all) {
    std::vector<std::string> found;
    for (const Call& call : all) {
        if (call.op == Op::Text) {
            found.push_back(call.text);
        }
    }
    return found;
}

// Looks at the pen alone and ignores the brush. Without a style, solid and dotted lines count
// together.
long count(const std::vector<Call>& all, Op op, Colour pen,
           std::optional<PenStyle> style = std::nullopt) {
    return std::count_if(all.begin(), all.end(), [&](const Call& c) {
        return c.op == op && c.pen.colour == pen && (!style || c.pen.style == *style);
    });
}

// One unit is 50 pixels, so a half unit is 25, and y grows upwards on the paper but downwards in
// pixels. (-3, -1) gives 386 - 75 = 311 and 336 + 25 = 361.
TEST(PracticeDrawing, AGridPointStandsAtHalfUnitsFromTheAxes) {
    EXPECT_EQ(practicePixel(Designed, {0, 0}), (PixelPoint{386, 336}));
    EXPECT_EQ(practicePixel(Designed, {2, 2}), (PixelPoint{436, 286}));
    EXPECT_EQ(practicePixel(Designed, {-3, -1}), (PixelPoint{311, 361}));
}

TEST(PracticeDrawing, TheFigureIsGivenAndThePupilsPointsAreTheImage) {
    const std::vector<std::optional<GridPoint>> answer{GridPoint{6, 2}, std::nullopt,
                                                       GridPoint{6, 6}};
    PracticePicture picture = pictureOf(Draw, answer);
    picture.selected = 2;
    const std::vector<Call> all = calls(picture);
    EXPECT_EQ(texts(all), (std::vector<std::string>{"A", "B", "C", "A'", "C'"}));
    const auto markers = std::count_if(all.begin(), all.end(), [](const Call& c) {
        return c.op == Op::Ellipse && c.brush.style == BrushStyle::Solid;
    });
    // Three given points and the two placed ones; the missing B' gets no marker.
    EXPECT_EQ(markers, 5);
    EXPECT_EQ(count(all, Op::Line, clBlack), 3) << "the figure's edges";
    // An edge needs both of its ends.
    EXPECT_EQ(count(all, Op::Line, clBlue), 1) << "A'-B' and B'-C' wait for B', C'-A' stands";
    const auto selected = std::find_if(all.begin(), all.end(), [](const Call& c) {
        return c.op == Op::Ellipse && c.pen.colour == clNavy;
    });
    ASSERT_NE(selected, all.end());
    // C' at (6, 6) lies at 386 + 150 and 336 - 150. The box reaches 7 pixels to the left and up, 8
    // to the right and down.
    EXPECT_EQ(test::describe(*selected), "ellipse 529,179 544,194") << "around C' at (536|186)";
}

// The right image is (6, 2), (10, 2), (6, 6), so the answer's first point is right and the other
// two are wrong.
TEST(PracticeDrawing, MarksHintAndSolution) {
    const std::vector<std::optional<GridPoint>> answer{GridPoint{6, 2}, GridPoint{8, 2},
                                                       GridPoint{4, 6}};
    const std::vector<int> wrong{1, 2};
    PracticePicture picture = pictureOf(Draw, answer);
    picture.wrongPoints = wrong;
    picture.hintPoint = 1;
    std::vector<Call> all = calls(picture);
    EXPECT_EQ(count(all, Op::Ellipse, clRed), 2) << "the wrong points ringed";
    EXPECT_EQ(count(all, Op::Line, 0x0080FF), 1) << "the hint's shaft from B to B'";
    EXPECT_EQ(count(all, Op::Polygon, 0x0080FF), 1) << "and its head";

    // Starting from a new picture drops the rings and the hint, so they cannot mix with the
    // solution.
    picture = pictureOf(Draw, answer);
    picture.solution = true;
    all = calls(picture);
    // Image edges and arrows share the green pen, so only the line style separates the two counts.
    EXPECT_EQ(count(all, Op::Line, clGreen, PenStyle::Dot), 3) << "the image, dotted";
    EXPECT_EQ(count(all, Op::Line, clGreen, PenStyle::Solid), 3) << "every point's arrow";
    picture = pictureOf(Draw, answer);
    picture.right = true;
    EXPECT_EQ(count(calls(picture), Op::Ellipse, clGreen), 3) << "every point ringed";
}

// The shift (4, -2) puts the target at (6, 0), (10, 0), (6, 4), while the pupil's (2, 0) moves the
// figure just one unit right.
TEST(PracticeDrawing, FindShiftMovesTheFigureOverTheDottedTarget) {
    const PracticeTask task{TaskKind::FindShift, 1, Draw.figure, {4, -2}};
    PracticePicture picture = pictureOf(task);
    picture.shift = {2, 0};
    const std::vector<Call> all = calls(picture);
    EXPECT_EQ(count(all, Op::Line, clBlue, PenStyle::Dot), 3) << "the target";
    EXPECT_EQ(count(all, Op::Line, clBlue, PenStyle::Solid), 3) << "the moved figure";
    // The target's labels come first, so the moved figure is labelled after it.
    EXPECT_EQ(texts(all), (std::vector<std::string>{"A'", "B'", "C'", "A", "B", "C"}));
    const std::string words = describePractice(picture);
    EXPECT_EQ(words,
              "Gegeben: A (1|1), B (3|1), C (1|3), A' (3|0), B' (5|0) und C' (3|2). "
              "Deine Verschiebung: (1|0).");
}

TEST(PracticeDrawing, TheWordsOfThePaperNameThePointsAndTheKeys) {
    const PracticeTask task{TaskKind::FindPreimage, 2, {{1, 2}, {6, 2}, {2, 6}}, {4, 0}};
    // The list ends before C, which counts as missing just like the empty A. B's x of -1 must read
    // -0,5: the minus sign has to survive although the whole part is 0.
    const std::vector<std::optional<GridPoint>> answer{std::nullopt, GridPoint{-1, 4}};
    PracticePicture picture = pictureOf(task, answer);
    picture.selected = 1;
    EXPECT_EQ(describePractice(picture),
              "Gegeben: A' (2,5|1), B' (5|1) und C' (3|3). Deine Punkte: B (-0,5|2). "
              "Gewählt ist B. Die Eingabetaste setzt den nächsten Punkt, die Pfeiltasten schieben "
              "den gewählten Punkt, Bild auf und Bild ab wählen einen anderen.");
    // A picture left at its defaults gives no words and no drawing calls.
    EXPECT_EQ(describePractice({}), "");
    EXPECT_TRUE(calls({}).empty());
}

}  // namespace
}  // namespace vs
