// The table of "Koordinaten berechnen": the task written in, the typed answer read out.
#include "core/practice/practicetable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vs {
namespace {

// A, B, C at (1|2), (-1,5|0), (3|-2) in half units; shifted by (2|-1).
const PracticeTask Task{TaskKind::ComputeCoordinates, 2, {{2, 4}, {-3, 0}, {6, -4}}, {4, -2}};

// Cells are addressed as column, then row. A point takes three neighbouring columns: letter, x and
// y. A' and B' stand in rows 4 and 5 of columns 3 to 5, and C' goes on at row 1 of columns 6 to 8.
TEST(PracticeTable, TheFigureIsGivenAndTheImagesCellsAreThePupils) {
    LessonTable table;
    table.setCell(4, 2, "alt");
    // Two texts are given for six typing cells: they fill x and y of A', and the cells of B' and
    // C' stay empty.
    writePracticeTable(table, Task, {"3", "1"});
    EXPECT_EQ(table.rowCount(), TableRows);
    EXPECT_EQ(table.cell(0, 1), "A");
    EXPECT_EQ(table.cell(1, 1), "1");
    EXPECT_EQ(table.cell(2, 1), "2");
    EXPECT_EQ(table.cell(1, 2), "-1,5");
    EXPECT_EQ(table.cell(3, 4), "A'");
    EXPECT_EQ(table.cell(4, 4), "3") << "typed before";
    EXPECT_EQ(table.cell(5, 4), "1");
    EXPECT_EQ(table.cell(3, 5), "B'");
    EXPECT_EQ(table.cell(4, 5), "");
    EXPECT_EQ(table.cell(6, 1), "C'");
    EXPECT_EQ(table.cell(4, 2), "") << "everything else emptied";
    EXPECT_TRUE(isTypingCell(Task, 4, 4));
    EXPECT_TRUE(isTypingCell(Task, 8, 1));
    EXPECT_FALSE(isTypingCell(Task, 6, 1)) << "a letter";
    EXPECT_FALSE(isTypingCell(Task, 1, 1)) << "given";
    EXPECT_FALSE(isTypingCell(Task, 7, 2)) << "no D'";
    // The texts come back point by point, x before y, with an empty string for an untouched cell,
    // so they can be handed to writePracticeTable again.
    EXPECT_EQ(typedTexts(table, Task), (std::vector<std::string>{"3", "1", "", "", "", ""}));
}

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

// The whole text must be a number apart from spaces around it. The refused "−1" begins with the
// typographic minus sign, not the ASCII hyphen.
TEST(PracticeTable, ATypedNumberIsADecimalWithCommaOrPointAndNothingElse) {
    const NumberCase cases[] = {
        {"3", 3.0},
        {" -1,5 ", -1.5},
        {"+2.5", 2.5},
        {"0,", 0.0},
        {",5", 0.5},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,2,3", std::nullopt},
        {"5abc", std::nullopt},
        {"1e3", std::nullopt},
        {"−1", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        // Comparing doubles exactly works here because 1.5, 2.5 and 0.5 have exact binary values.
        EXPECT_EQ(readTypedNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(PracticeTable, TheTypedAnswerIsMissingPlacedOrOffTheGrid) {
    LessonTable table;
    writePracticeTable(table, Task, {"2", "1,5", "", "", "4", "x"});
    PracticeAnswer answer = typedAnswer(table, Task);
    ASSERT_EQ(answer.points.size(), 3U);
    // Typed units become half units: x = 2 gives 4 and y = 1,5 gives 3.
    EXPECT_EQ(answer.points[0], AnswerPoint::placed({4, 3}));
    EXPECT_EQ(answer.points[1].state, AnswerPoint::State::Missing);
    EXPECT_EQ(answer.points[2].state, AnswerPoint::State::OffGrid) << "no number";
    writePracticeTable(table, Task, {"2", "0,25", "1", ""});
    answer = typedAnswer(table, Task);
    EXPECT_EQ(answer.points[0].state, AnswerPoint::State::OffGrid) << "a quarter";
    // A point counts as missing only when both of its cells are empty; a single filled cell makes
    // it off the grid.
    EXPECT_EQ(answer.points[1].state, AnswerPoint::State::OffGrid) << "y left out";
}

}  // namespace
}  // namespace vs
