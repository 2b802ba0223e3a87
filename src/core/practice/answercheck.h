#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/practice/practicetask.h"

namespace vs {

// One point of a pupil's answer: not given, placed on the grid (a click snapped with
// snapToGrid, or typed coordinates on the task's grid), or typed off the task's grid.
struct AnswerPoint {
    enum class State : std::uint8_t { Missing, Placed, OffGrid };
    State state = State::Missing;
    GridPoint at;

    static AnswerPoint placed(GridPoint at) { return {State::Placed, at}; }
    friend bool operator==(const AnswerPoint&, const AnswerPoint&) = default;
};

// Coordinates typed into the table, in units, as one point of the answer: placed when both lie
// on the task's grid (whole units at level 1, half units at level 2), off the grid otherwise.
AnswerPoint typedAnswerPoint(double x, double y, int level);

// A pupil's answer: the points of the task's answerPoints() in their order (A or A' first),
// or for "Verschiebung finden" the shift the sliders show, snapped with snapShift.
struct PracticeAnswer {
    std::vector<AnswerPoint> points;
    GridPoint shift;
};

enum class Mistake : std::uint8_t {
    None,                // the answer is right
    NothingGiven,        // no point placed or typed, or the sliders not moved
    Missing,             // a point is missing
    OffGrid,             // typed coordinates that are not on the task's grid
    Offset,              // a point, or the image, is off by some units
    WrongDirection,      // shifted the opposite way
    SwappedShift,        // the steps across and up or down swapped
    SwappedCoordinates,  // a point's x and y swapped
    WrongStart,          // a point stands where another point's image (or original) belongs
    SliderDirection,     // a slider set the opposite way
};

// One thing the feedback says. `point` is the index of the answer's point it is about, -1 when
// it is about the whole answer.
struct FeedbackItem {
    int point = -1;
    Mistake mistake = Mistake::None;
    std::string text;
    friend bool operator==(const FeedbackItem&, const FeedbackItem&) = default;
};

struct Feedback {
    bool right = false;
    std::vector<FeedbackItem> items;
    // The answer's points that stand at a wrong place, for the paper to mark.
    std::vector<int> wrongPoints;
    // The items' texts, one after the other.
    std::string text() const;
};

// Checks an answer exactly and says what is wrong. A mistake that every given point shares
// (the opposite direction, swapped steps; two points or more) is said once for the whole answer; a
// missing point is named with "Die Verschiebung stimmt, aber C' fehlt" when the given points are
// right. An answer with more or fewer points than the task reads the points it lacks as missing and
// leaves out the others.
Feedback checkAnswer(const PracticeTask& task, const PracticeAnswer& answer);

}  // namespace vs
