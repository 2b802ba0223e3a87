/*
 * Puts a practice picture into words: first the points the task gives, then the pupil's answer,
 * and for tasks done on the paper the selected point and the keys. It reads the same
 * PracticePicture that the drawing takes, and the sentences come from the text catalogue.
 */
#include "core/practice/practicedescription.h"

#include <cstddef>
#include <vector>

#include "core/text/catalogue.h"

namespace vs {
namespace {

// "A, B und C", the items joined as the catalogue joins a list.
std::string listOf(const std::vector<std::string>& items) {
    // The list grows from the left, each step wrapping what is there so far: "A", then "A, B",
    // then "A, B und C". With two items the second is already the last, so the middle form is
    // skipped. No items give an empty text.
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0) {
            list = items[i];
        } else {
            list = formatText(
                i + 1 == items.size() ? TextId::PracticeListLast : TextId::PracticeListNext,
                {list, items[i]});
        }
    }
    return list;
}

std::string pointWords(int index, bool image, GridPoint at) {
    return formatText(TextId::PracticeFigurePoint, {pointName(index, image), shiftAsVector(at)});
}

void addPoints(std::vector<std::string>& words, const std::vector<GridPoint>& points, bool image) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        words.push_back(pointWords(static_cast<int>(k), image, points[k]));
    }
}

std::string answerWords(const PracticePicture& picture) {
    const PracticeTask& task = *picture.task;
    if (task.kind == TaskKind::FindShift) {
        return formatText(TextId::PracticeFigureShift, {shiftAsVector(picture.shift)});
    }
    std::vector<std::string> placed;
    // Points not placed are left out, but k still counts them, so with B' missing the third point
    // is still called C'.
    for (std::size_t k = 0; k < picture.answer.size(); ++k) {
        if (const std::optional<GridPoint>& at = picture.answer[k]) {
            placed.push_back(pointWords(static_cast<int>(k), !task.answersWithFigure(), *at));
        }
    }
    if (placed.empty()) {
        return std::string(text(task.kind == TaskKind::ComputeCoordinates
                                    ? TextId::PracticeFeedbackNothingTyped
                                    : TextId::PracticeFeedbackNothingPlaced));
    }
    return formatText(TextId::PracticeFigurePlaced, {listOf(placed)});
}

}  // namespace

std::string describePractice(const PracticePicture& picture) {
    if (picture.task == nullptr) {
        return {};
    }
    const PracticeTask& task = *picture.task;
    std::vector<std::string> given;
    if (task.answersWithFigure()) {
        addPoints(given, task.image(), true);
    } else {
        addPoints(given, task.figure, false);
    }
    if (task.kind == TaskKind::FindShift) {
        addPoints(given, task.image(), true);
    }
    std::string words = formatText(TextId::PracticeFigureGiven, {listOf(given)});
    words += ' ';
    words += answerWords(picture);
    const bool onPaper = task.kind == TaskKind::DrawImage || task.kind == TaskKind::FindPreimage;
    // The selection may be -1 or point to an empty slot, so the range is tested before the slot is
    // read, and the sentence is left out if there is no point to name.
    if (onPaper && picture.selected >= 0 &&
        static_cast<std::size_t>(picture.selected) < picture.answer.size() &&
        picture.answer[static_cast<std::size_t>(picture.selected)]) {
        words += ' ';
        words += formatText(TextId::PracticeFigureSelected,
                            {pointName(picture.selected, !task.answersWithFigure())});
    }
    if (onPaper) {
        words += ' ';
        words += text(TextId::PracticeFigureKeys);
    }
    return words;
}

}  // namespace vs
