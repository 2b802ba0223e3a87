#pragma once

#include <string>
#include <vector>

#include "core/practice/practicepaper.h"
#include "core/practice/taskkind.h"

namespace vs {

inline constexpr int FewestTaskPoints = 3;
inline constexpr int MostTaskPoints = 5;
// The largest step of a task's shift in either direction, in half units (6 units).
inline constexpr std::int32_t LargestShiftStep = 12;

// One task: a figure A, B, C, ... and a shift, on the grid of half units. The image is the
// figure moved by the shift; which of them the pupil gives depends on the kind.
struct PracticeTask {
    TaskKind kind = TaskKind::DrawImage;
    int level = 1;
    std::vector<GridPoint> figure;
    GridPoint shift;

    std::vector<GridPoint> image() const;
    // The points the pupil places or types: the image, or for "Urbild finden" the figure;
    // none for "Verschiebung finden", whose answer is the shift.
    std::vector<GridPoint> answerPoints() const;
    // Whether the pupil's points are the figure's (A, B, ...) rather than the image's.
    bool answersWithFigure() const { return kind == TaskKind::FindPreimage; }

    friend bool operator==(const PracticeTask&, const PracticeTask&) = default;
};

// The tasks of a series, in order. The same settings give the same tasks everywhere. Each task
// has 3 to 5 points, its figure and image lie on the designed paper of its kind, no two of its
// points are closer than one unit, each point of the figure stands at least a
// unit off the line through any two others, the figure is
// drawn as a polygon without crossings, and its shift is not zero. At level 1 every value is a
// whole unit; at level 2 at least one is a half.
std::vector<PracticeTask> generateSeries(const SeriesSettings& settings);

// The task in one or two short sentences, in the chosen language.
std::string taskStatement(const PracticeTask& task);

// Texts the statement and the feedback share: a length in half units as a number ("1,5"),
// the shift in words ("3 nach rechts und 2 nach unten") and as a vector ("(3|-2)"), a point's
// label (index 0 is A, or A' for the image) and a list of labels ("A', B' und C'").
std::string unitsText(std::int32_t halfUnits);
std::string shiftInWords(GridPoint shift);
std::string shiftAsVector(GridPoint shift);
std::string pointName(int index, bool image);
std::string pointList(int count, bool image);

}  // namespace vs
