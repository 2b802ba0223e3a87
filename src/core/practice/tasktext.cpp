/*
 * Builds the sentences that pose a practice task. The statement is chosen by the task's kind and
 * filled with smaller pieces made here: figure names, point lists, and the shift both in words and
 * as a vector. The wording comes from catalogue templates, so the order of the arguments passed
 * must match their placeholders.
 */
#include <cstdint>
#include <string>

#include "core/practice/practicetask.h"
#include "core/scene/numbertext.h"
#include "core/scene/translationfigure.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

std::string figureName(int count, bool image) {
    std::string name;
    for (int i = 0; i < count; ++i) {
        name += pointName(i, image);
    }
    return name;
}

}  // namespace

std::string unitsText(std::int32_t halfUnits) {
    // Dividing by 2.0 keeps the half: 3 half units are 1.5 units.
    return FormatNumber(0, 1, halfUnits / 2.0);
}

// The direction word carries the sign, so the number is passed without it. A direction with no
// shift is left out, and a zero shift gives an empty string.
std::string shiftInWords(GridPoint shift) {
    std::string across;
    if (shift.x != 0) {
        across = formatText(shift.x > 0 ? TextId::PracticeShiftRight : TextId::PracticeShiftLeft,
                            {unitsText(shift.x > 0 ? shift.x : -shift.x)});
    }
    std::string upDown;
    if (shift.y != 0) {
        upDown = formatText(shift.y > 0 ? TextId::PracticeShiftUp : TextId::PracticeShiftDown,
                            {unitsText(shift.y > 0 ? shift.y : -shift.y)});
    }
    if (across.empty() || upDown.empty()) {
        return across + upDown;
    }
    return formatText(TextId::PracticeShiftBoth, {across, upDown});
}

std::string shiftAsVector(GridPoint shift) {
    return formatText(TextId::PracticeVector, {unitsText(shift.x), unitsText(shift.y)});
}

std::string pointName(int index, bool image) {
    // Indices here start at 0, the labels at 1.
    return std::string(image ? imageLabel(index + 1) : pointLabel(index + 1));
}

std::string pointList(int count, bool image) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            list = pointName(i, image);
        } else {
            // The list so far becomes the first argument of the next template. With three points
            // the second is joined by PracticeListNext and the third by PracticeListLast; with
            // two, only PracticeListLast is used.
            list = formatText(i + 1 == count ? TextId::PracticeListLast : TextId::PracticeListNext,
                              {list, pointName(i, image)});
        }
    }
    return list;
}

std::string taskStatement(const PracticeTask& task) {
    const auto count = static_cast<int>(task.figure.size());
    switch (task.kind) {
        case TaskKind::DrawImage:
            // The closing list names the points the pupil has to find: image points here, original
            // points for FindPreimage.
            return formatText(TextId::PracticeTaskDrawImage,
                              {figureName(count, false), shiftInWords(task.shift),
                               shiftAsVector(task.shift), pointList(count, true)});
        case TaskKind::FindShift:
            // The shift is the answer here, so it is not passed to the text.
            return formatText(TextId::PracticeTaskFindShift,
                              {figureName(count, false), figureName(count, true)});
        case TaskKind::ComputeCoordinates:
            return formatText(TextId::PracticeTaskComputeCoordinates,
                              {figureName(count, false), shiftInWords(task.shift),
                               shiftAsVector(task.shift), pointList(count, true)});
        case TaskKind::FindPreimage:
            return formatText(TextId::PracticeTaskFindPreimage,
                              {figureName(count, true), shiftInWords(task.shift),
                               shiftAsVector(task.shift), pointList(count, false)});
    }
    return {};
}

}  // namespace vs
