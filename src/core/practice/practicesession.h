#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/practice/practiceboard.h"
#include "core/practice/practiceseries.h"

namespace vs {

// A series being worked in the window, with the pupil's answer to its current task as the
// window holds it: the points placed on the paper, the texts typed into the table (and the
// points they give), the shift the sliders set. It outlives a return to the lesson, so the pupil
// comes back to the same task.
struct PracticeSession {
    explicit PracticeSession(const SeriesSettings& settings) : series(settings) {}

    PracticeSeries series;
    PracticeBoard board;
    std::vector<std::string> typed;                 // the image's x and y cells, as typed
    std::vector<std::optional<GridPoint>> typedAt;  // the typed points on the task's grid
    GridPoint shift;                                // the sliders' shift in half units
    bool marks = false;  // the last check's marks belong to the answer on the paper
    std::string notice;  // a word on the last action, after the feedback

    // Empties the answer for the current task: no point placed or typed, the sliders at 0.
    void startTask();
};

}  // namespace vs
