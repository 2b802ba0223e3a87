#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/practice/answercheck.h"
#include "core/practice/practicetask.h"
#include "core/table/lessontable.h"

namespace vs {

// The coordinate table of a task "Koordinaten berechnen": the figure's points stand in the
// places of the lesson's points (A in the first row) with their coordinates, the image's points
// in the places of the lesson's images with their letters, and the image's x and y cells are
// the pupil's to type into.

// Writes the task into the table: every data cell emptied, then the figure's places and the
// image's letters; `typed` holds the texts of the image's x and y cells (x of A', y of A', x of
// B', ...), as far as it goes.
void writePracticeTable(LessonTable& table, const PracticeTask& task,
                        const std::vector<std::string>& typed);

// The texts of the image's x and y cells, in the order writePracticeTable takes them.
std::vector<std::string> typedTexts(const LessonTable& table, const PracticeTask& task);

// Whether the pupil types into this cell for the task.
bool isTypingCell(const PracticeTask& task, int column, int row);

// A typed coordinate: blanks around, an optional sign, digits with at most one decimal comma or
// point and at least one digit; nullopt for anything else.
std::optional<double> readTypedNumber(std::string_view text);

// The image's points as typed: not given while both cells of a point are empty, placed on the
// task's grid, or off it (a text that is no number counts as off the grid).
PracticeAnswer typedAnswer(const LessonTable& table, const PracticeTask& task);

}  // namespace vs
