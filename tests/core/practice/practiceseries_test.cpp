/*
 * Plays practice series through PracticeSeries: a test answers the current task with check(),
 * reads the tries, feedback, hint and solution that follow, and steps on with next(). rightAnswer
 * and wrongAnswer build their answers from the task itself, and solve() uses both to finish one
 * task. Several tests rely on the order of kinds that Mix's seed yields, so a test that needs a
 * later task has to solve the earlier ones first.
 */
#include "core/practice/practiceseries.h"

#include <gtest/gtest.h>

#include <string>

namespace vs {
namespace {

// A mix at level 2 whose kinds are, in order: Urbild finden, Bild zeichnen, Verschiebung
// finden, Koordinaten berechnen, Koordinaten berechnen.
const SeriesSettings Mix{std::nullopt, 2, 5, 999999};

// Fills in both the shift and the points, so the same answer serves a task solved with the sliders
// and one solved by placing points.
PracticeAnswer rightAnswer(const PracticeTask& task) {
    PracticeAnswer answer;
    answer.shift = task.shift;
    for (const GridPoint p : task.answerPoints()) {
        answer.points.push_back(AnswerPoint::placed(p));
    }
    return answer;
}

// The second point (B or B') one unit too far right; for the sliders the image.
PracticeAnswer wrongAnswer(const PracticeTask& task) {
    PracticeAnswer answer = rightAnswer(task);
    // Coordinates are in half units, so adding 2 moves by one whole unit and stays on the grid at
    // either level. The answer is therefore wrong by its place and not for being off the grid.
    answer.shift.x += 2;
    if (answer.points.size() > 1) {
        answer.points[1].at.x += 2;
    }
    return answer;
}

TEST(PracticeSeries, RightAtTheFirstTryMovesOn) {
    PracticeSeries series(Mix);
    EXPECT_EQ(series.code(), "663K-WAA");
    EXPECT_EQ(series.length(), 5);
    EXPECT_EQ(series.taskTitle(), "Aufgabe 1 von 5");
    EXPECT_EQ(series.statement(), taskStatement(series.tasks().front()));
    EXPECT_FALSE(series.next()) << "an open task does not move on";
    // taskNumber() counts from 0 while the title counts from 1, and the refused next() has left
    // both where they were.
    EXPECT_EQ(series.taskNumber(), 0);

    EXPECT_TRUE(series.check(rightAnswer(series.task())).right);
    EXPECT_TRUE(series.isRight());
    EXPECT_TRUE(series.canMoveOn());
    EXPECT_FALSE(series.hint());
    EXPECT_FALSE(series.showsSolution());
    // The wrong answer is not judged here: check() hands back the stored feedback, which is why
    // its result is still right.
    EXPECT_TRUE(series.check(wrongAnswer(series.task())).right) << "the last feedback stays";
    EXPECT_EQ(series.tries(), 1) << "a solved task counts no more tries";
    EXPECT_TRUE(series.isRight());

    EXPECT_TRUE(series.next());
    EXPECT_EQ(series.taskNumber(), 1);
    EXPECT_EQ(series.taskTitle(), "Aufgabe 2 von 5");
    // A successful next() clears the tries and the feedback, so the new task starts with its full
    // number of tries.
    EXPECT_EQ(series.tries(), 0);
    EXPECT_FALSE(series.lastFeedback());
    EXPECT_FALSE(series.canMoveOn());
}

TEST(PracticeSeries, SecondWrongTryOffersAHintAndTheThirdShowsTheSolution) {
    PracticeSeries series(Mix);
    // The first task of Mix is solved only to reach the second, a DrawImage task whose points B
    // and B' the hint text below names.
    ASSERT_TRUE(series.check(rightAnswer(series.task())).right);
    ASSERT_TRUE(series.next());
    ASSERT_EQ(series.task().kind, TaskKind::DrawImage);

    EXPECT_FALSE(series.check(wrongAnswer(series.task())).right);
    // wrongAnswer moves only the point at index 1, so A' and any later points must not be listed.
    EXPECT_EQ(series.lastFeedback()->wrongPoints, std::vector<int>{1});
    EXPECT_FALSE(series.hint());
    EXPECT_FALSE(series.canMoveOn());

    series.check(wrongAnswer(series.task()));
    ASSERT_TRUE(series.hint());
    // The hint points at the same index that the feedback marked as wrong, here 1 for B.
    EXPECT_EQ(series.hint()->point, 1);
    EXPECT_EQ(series.hint()->text, "Tipp: Zeichne den Pfeil von B nach B' und zähle die Kästchen.");
    EXPECT_FALSE(series.showsSolution());
    EXPECT_FALSE(series.canMoveOn());
    EXPECT_EQ(series.solutionText(), "");

    series.check(wrongAnswer(series.task()));
    EXPECT_TRUE(series.showsSolution());
    EXPECT_EQ(series.solutionText(), "Hier ist die Lösung. Sieh sie dir genau an.");
    EXPECT_TRUE(series.canMoveOn());
    // After the third wrong try the task is closed: this right answer neither raises the tries to
    // 4 nor makes the task right.
    series.check(rightAnswer(series.task()));
    EXPECT_EQ(series.tries(), 3) << "once the solution shows, an answer is not counted";
    EXPECT_FALSE(series.isRight());
}

TEST(PracticeSeries, HintOfTheOriginalAndOfTheSliders) {
    PracticeSeries series(Mix);
    ASSERT_EQ(series.task().kind, TaskKind::FindPreimage);
    PracticeAnswer missingFirst = rightAnswer(series.task());
    // Replacing the first point with a default AnswerPoint makes index 0 the wrong one, so the
    // hint has to speak of A and not of B as in the test above.
    missingFirst.points[0] = AnswerPoint{};
    series.check(missingFirst);
    series.check(missingFirst);
    ASSERT_TRUE(series.hint());
    EXPECT_EQ(series.hint()->point, 0);
    // The arrow runs from A' back to A, because in this kind the image is given and the original
    // is looked for. In the FindShift task below it runs from A to A'.
    EXPECT_EQ(series.hint()->text, "Tipp: Zeichne den Pfeil von A' nach A und zähle die Kästchen.");
    EXPECT_TRUE(series.check(rightAnswer(series.task())).right) << "the third try may be right";
    EXPECT_FALSE(series.hint()) << "no hint once the task is right";
    EXPECT_FALSE(series.showsSolution());

    ASSERT_TRUE(series.next());
    ASSERT_TRUE(series.check(rightAnswer(series.task())).right);
    ASSERT_TRUE(series.next());
    ASSERT_EQ(series.task().kind, TaskKind::FindShift);
    series.check(wrongAnswer(series.task()));
    series.check(wrongAnswer(series.task()));
    ASSERT_TRUE(series.hint());
    // wrongAnswer has moved point B as well, yet the hint starts at A: a slider task is wrong as a
    // whole and has no single wrong point to name.
    EXPECT_EQ(series.hint()->text, "Tipp: Zeichne den Pfeil von A nach A' und zähle die Kästchen.");
}

// Finishes the current task after the given number of wrong tries and moves on. With 3 the
// solution shows and canMoveOn() is already true, so the right answer is left out. The function
// returns void because ASSERT_TRUE needs that; a failure there leaves only this helper and not the
// calling test.
void solve(PracticeSeries& series, int wrongTries) {
    for (int i = 0; i < wrongTries; ++i) {
        series.check(wrongAnswer(series.task()));
    }
    if (!series.canMoveOn()) {
        series.check(rightAnswer(series.task()));
    }
    ASSERT_TRUE(series.next());
}

TEST(PracticeSeries, SummaryCountsFirstTriesAndNamesTheHardestKind) {
    struct Case {
        const char* name;
        SeriesSettings settings;
        std::vector<int> wrongTries;  // per task; 3 or more shows the solution
        int rightFirst;
        // Empty when there was no wrong try, and also when the series has a single kind, since
        // there is nothing to compare it with.
        std::optional<TaskKind> hardest;
        const char* summary;
    };
    // The hardest kind is the one with the most wrong tries per task. With {0, 0, 1, 2, 1} in Mix,
    // Koordinaten berechnen has (2 + 1) / 2 = 1.5 and Verschiebung finden 1 / 1 = 1, so the former
    // is named although both kinds went wrong.
    const Case cases[] = {
        {"every task right",
         Mix,
         {0, 0, 0, 0, 0},
         5,
         std::nullopt,
         "Du hast 5 von 5 Aufgaben beim ersten Versuch richtig gelöst. Alles beim ersten Versuch "
         "richtig. Sehr gut!"},
        {"one solution shown",
         Mix,
         {0, 3, 1, 0, 0},
         3,
         TaskKind::DrawImage,
         "Du hast 3 von 5 Aufgaben beim ersten Versuch richtig gelöst. Am schwersten war für "
         "dich: Bild zeichnen."},
        // Koordinaten berechnen: 2 wrong tries in 2 tasks (1 each); Verschiebung finden: 1 in 1.
        {"a tie per task goes to the first kind",
         Mix,
         {0, 0, 1, 1, 1},
         2,
         TaskKind::FindShift,
         "Du hast 2 von 5 Aufgaben beim ersten Versuch richtig gelöst. Am schwersten war für "
         "dich: Verschiebung finden."},
        {"more wrong tries per task wins",
         Mix,
         {0, 0, 1, 2, 1},
         2,
         TaskKind::ComputeCoordinates,
         "Du hast 2 von 5 Aufgaben beim ersten Versuch richtig gelöst. Am schwersten war für "
         "dich: Koordinaten berechnen."},
        {"one kind names none",
         {TaskKind::FindShift, 1, 5, 3},
         {1, 0, 0, 0, 3},
         3,
         std::nullopt,
         "Du hast 3 von 5 Aufgaben beim ersten Versuch richtig gelöst."},
    };
    for (const Case& c : cases) {
        PracticeSeries series(c.settings);
        // The list needs one entry per task: a shorter one would leave the series unfinished, and
        // a longer one would fail in solve(), where next() returns false after the end.
        for (const int wrong : c.wrongTries) {
            solve(series, wrong);
        }
        EXPECT_TRUE(series.isFinished()) << c.name;
        EXPECT_EQ(series.rightAtFirstTry(), c.rightFirst) << c.name;
        EXPECT_EQ(series.hardestKind(), c.hardest) << c.name;
        EXPECT_EQ(series.summary(), c.summary) << c.name;
    }
}

TEST(PracticeSeries, AfterTheEndNothingMoves) {
    PracticeSeries series({TaskKind::DrawImage, 1, 5, 11});
    for (int i = 0; i < 5; ++i) {
        solve(series, 0);
    }
    // The next() on the last task still returns true and finishes the series; only the call after
    // it is refused.
    ASSERT_TRUE(series.isFinished());
    EXPECT_FALSE(series.next());
    EXPECT_EQ(series.taskNumber(), 4);
    EXPECT_EQ(series.taskTitle(), "Aufgabe 5 von 5");
    // task() remains usable after the end and gives the last task, but check() answers with an
    // empty feedback instead of judging.
    const Feedback late = series.check(wrongAnswer(series.task()));
    EXPECT_FALSE(late.right);
    EXPECT_TRUE(late.items.empty());
    // The last task was solved with one counted try, so 0 shows that the finishing next() has
    // cleared the count and that the late answer was not added.
    EXPECT_EQ(series.tries(), 0);
    EXPECT_EQ(series.rightAtFirstTry(), 5);
}

}  // namespace
}  // namespace vs
