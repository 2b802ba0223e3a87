// The sheets of a practice series: where the tasks stand on the pages, and what each page says
// and draws.
#include "core/worksheet/practicesheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/practice/seriescode.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::Op;
using test::RecordingCanvas;

// Seven pixels a character, on a line of 16.
class FixedMeasure final : public TextMeasure {
public:
    TextExtent measure(const FontSpec& /*font*/, std::string_view text) override {
        // The width counts bytes, so an umlaut in UTF-8 measures 14 pixels, not 7.
        return {7 * static_cast<int>(text.size()), 16, 12};
    }
};

// The tests rely on the tasks this code yields: the third one must ask for the shift, because its
// solution line is built from tasksOf(Mix)[2].
const std::string Mix = "442K-XE7";  // Bild zeichnen, Urbild finden, Verschiebung finden, ...

// The code must be a readable one, since its settings are dereferenced. The tests call this
// repeatedly for one code and compare the results, so a code has to give the same tasks each time.
std::vector<PracticeTask> tasksOf(const std::string& code) {
    return generateSeries(*readSeriesCode(code).settings);
}

// Keeps the texts in the order they were drawn, which is why front() is the page's header.
std::vector<std::string> textsOf(const PracticeSheet& sheet, int page) {
    RecordingCanvas canvas;
    drawSheetPage(canvas, sheet, page);
    std::vector<std::string> texts;
    for (const test::Call& call : canvas.only(Op::Text)) {
        texts.push_back(call.text);
    }
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Every task on a page of its own or shared, never cut, its field holding its points and the
// origin, nothing overlapping.
TEST(PracticeSheet, EveryTaskStandsWholeOnAPageWithItsPointsAndTheOrigin) {
    FixedMeasure measure;
    // A long series beside the short one, so that many page breaks are put to the test.
    const std::string twenty = writeSeriesCode({std::nullopt, 2, 20, 4242});
    for (const std::string& code : {Mix, twenty}) {
        const PracticeSheet sheet = practiceSheet(code, tasksOf(code), false, measure);
        ASSERT_EQ(sheet.places.size(), sheet.tasks.size());
        for (std::size_t i = 0; i < sheet.places.size(); ++i) {
            const SheetTask& place = sheet.places[i];
            SCOPED_TRACE(code + " task " + std::to_string(i + 1));
            EXPECT_GE(place.page, 0);
            EXPECT_LT(place.page, sheet.pages);
            EXPECT_GE(place.field.x, SheetMargin);
            EXPECT_LE(place.field.x + place.fieldWidth(), SheetWidth - SheetMargin);
            EXPECT_LE(place.field.y + place.fieldHeight(), SheetHeight - SheetMargin);
            EXPECT_GT(place.top, SheetMargin) << "under the header";
            const PracticeTask& task = sheet.tasks[i];
            // The image counts even on the task sheet, where it is not drawn: the pupil needs room
            // to draw it, and the solution sheet shows it.
            for (const std::vector<GridPoint>& points : {task.figure, task.image()}) {
                for (const GridPoint p : points) {
                    // The comparison is strict, so a point on the very edge of the field fails.
                    EXPECT_TRUE(p.x > place.low.x && p.x < place.high.x && p.y > place.low.y &&
                                p.y < place.high.y);
                }
            }
            EXPECT_TRUE(place.low.x < 0 && place.high.x > 0 && place.low.y < 0 && place.high.y > 0);
            // Grid coordinates count half units here, so only an even edge lies on a whole unit:
            // -6 is 3 units left of the origin, while -5 would be 2.5.
            EXPECT_EQ(place.low.x % 2, 0) << "whole units";
            if (i > 0 && sheet.places[i - 1].page == place.page) {
                // Comparing neighbours is enough because the tasks run down a page in their order.
                const SheetTask& before = sheet.places[i - 1];
                EXPECT_LT(before.field.y + before.fieldHeight(), place.top);
            }
        }
        EXPECT_GE(sheet.pages, code == Mix ? 2 : 8);
    }
}

TEST(PracticeSheet, EveryPageNamesTheSheetAndTheCodeAndEveryTaskItsKind) {
    FixedMeasure measure;
    const PracticeSheet tasks = practiceSheet(Mix, tasksOf(Mix), false, measure);
    const PracticeSheet solutions = practiceSheet(Mix, tasksOf(Mix), true, measure);
    // The loop draws both sheets with the same page index, so their page counts must agree first.
    ASSERT_EQ(tasks.pages, solutions.pages) << "a solution line fits where the blanks stood";
    std::vector<std::string> all;
    std::vector<std::string> solved;
    for (int page = 0; page < tasks.pages; ++page) {
        const std::string number = std::to_string(page + 1) + " von " + std::to_string(tasks.pages);
        const std::vector<std::string> texts = textsOf(tasks, page);
        EXPECT_EQ(texts.front(), "Aufgabenblatt · Code 442K-XE7 · Seite " + number);
        // Texts are gathered over all pages, as the test does not fix which page a task falls on.
        all.insert(all.end(), texts.begin(), texts.end());
        const std::vector<std::string> answers = textsOf(solutions, page);
        EXPECT_EQ(answers.front(), "Lösungsblatt · Code 442K-XE7 · Seite " + number);
        solved.insert(solved.end(), answers.begin(), answers.end());
    }
    EXPECT_TRUE(contains(all, "Name: ____________________"));
    EXPECT_TRUE(contains(all, "Aufgabe 1: Bild zeichnen"));
    EXPECT_TRUE(contains(all, "Aufgabe 2: Urbild finden"));
    EXPECT_TRUE(contains(all, "Aufgabe 3: Verschiebung finden"));
    EXPECT_TRUE(contains(all, "Aufgabe 5: Koordinaten berechnen"));
    EXPECT_TRUE(contains(all, "A' ( ______ | ______ )")) << "room for typed coordinates";
    const PracticeTask shift = tasksOf(Mix)[2];
    EXPECT_TRUE(contains(solved, "Lösung: " + shiftAsVector(shift.shift)));
    EXPECT_FALSE(contains(solved, "Name: ____________________"));
    // Pages count from 0, so this index is the first one past the last page.
    EXPECT_TRUE(textsOf(tasks, tasks.pages).empty()) << "no such page";
}

// The field: squared paper in 5 mm steps, the axes, the given points; the solution sheet adds
// the answer's points and every point's arrow.
TEST(PracticeSheet, TheFieldIsSquaredPaperWithTheTaskAndOnTheSolutionSheetItsAnswer) {
    FixedMeasure measure;
    // With a single task, every marker on page 0 belongs to it and can be counted.
    const std::vector<PracticeTask> first{tasksOf(Mix).front()};
    const PracticeSheet tasks = practiceSheet(Mix, first, false, measure);
    const PracticeSheet solutions = practiceSheet(Mix, first, true, measure);
    RecordingCanvas paper;
    drawSheetPage(paper, tasks, 0);
    const SheetTask& place = tasks.places.front();
    const auto lines = paper.only(Op::Line);
    // The squares are told from the axes and arrows by their two greys.
    const long squares = std::count_if(lines.begin(), lines.end(), [](const test::Call& c) {
        return c.pen.colour == 0xE6E6E6 || c.pen.colour == 0xC8C8C8;
    });
    // A square is 25 pixels, 5 mm at 5 pixels a millimetre. Lines are counted only between
    // squares, one fewer than the squares in each direction: a field of 500 by 300 would have 19 +
    // 11 = 30, which is 20 + 12 - 2.
    EXPECT_EQ(squares, place.fieldWidth() / 25 + place.fieldHeight() / 25 - 2);
    const auto markers = [](const RecordingCanvas& canvas, Colour fill) {
        const auto ellipses = canvas.only(Op::Ellipse);
        return std::count_if(ellipses.begin(), ellipses.end(), [fill](const test::Call& c) {
            return c.brush.style == BrushStyle::Solid && c.brush.colour == fill;
        });
    };
    const auto n = static_cast<long>(first.front().figure.size());
    EXPECT_EQ(markers(paper, clRed), n) << "the figure, nothing of the image";
    RecordingCanvas answered;
    drawSheetPage(answered, solutions, 0);
    EXPECT_EQ(markers(answered, clRed), n);
    // Drawn open means filled with white rather than left clear, so these markers also have a
    // solid brush and the same counter finds them by their colour.
    EXPECT_EQ(markers(answered, clWhite), n) << "the image's points, drawn open";
}

}  // namespace
}  // namespace vs
