/*
 * Carries a coordinate task into the lesson's table and the pupil's typing back out of it. Writing
 * and reading both go through the image points in figure order, x before y, so texts taken with
 * typedTexts() can be handed to writePracticeTable() again and land in the same cells. For
 * checking, typedAnswer() turns each pair of cells into one answer point, with readTypedNumber()
 * deciding what counts as a number.
 */
#include "core/practice/practicetable.h"

#include <cstddef>

#include "core/scene/numbertext.h"
#include "core/scene/translationfigure.h"
#include "core/table/tableplaces.h"

namespace vs {
namespace {

// Returns a view into the same characters, so the result lasts only as long as the text behind it.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The x cell of image k (0-based); the y cell is the next column.
TableCell imageXCell(int k) {
    // Places are counted from 1, hence k + 1; the image's label takes the place itself and x the
    // column after it.
    const TableCell place = imagePlace(k + 1);
    return {place.column + 1, place.row};
}

}  // namespace

void writePracticeTable(LessonTable& table, const PracticeTask& task,
                        const std::vector<std::string>& typed) {
    table.setRowCount(TableRows);
    // Starts at 1, so row 0 keeps its contents.
    for (int row = 1; row < TableRows; ++row) {
        for (int column = 0; column < TableColumns; ++column) {
            table.setCell(column, row, {});
        }
    }
    const auto count = static_cast<int>(task.figure.size());
    for (int k = 0; k < count; ++k) {
        const GridPoint p = task.figure[static_cast<std::size_t>(k)];
        const TableCell place = pointPlace(k + 1);
        table.setCell(place.column, place.row, pointLabel(k + 1));
        table.setCell(place.column + 1, place.row, unitsText(p.x));
        table.setCell(place.column + 2, place.row, unitsText(p.y));
        const TableCell image = imagePlace(k + 1);
        table.setCell(image.column, image.row, imageLabel(k + 1));
        for (int axis = 0; axis < 2; ++axis) {
            // Two texts for each point: for B' (k = 1) x is at 2 and y at 3. Cells beyond the end
            // of `typed` are written empty.
            const auto at = static_cast<std::size_t>(2 * k + axis);
            table.setCell(image.column + 1 + axis, image.row,
                          at < typed.size() ? std::string_view(typed[at]) : std::string_view());
        }
    }
}

std::vector<std::string> typedTexts(const LessonTable& table, const PracticeTask& task) {
    std::vector<std::string> texts;
    for (int k = 0; k < static_cast<int>(task.figure.size()); ++k) {
        const TableCell x = imageXCell(k);
        texts.emplace_back(table.cell(x.column, x.row));
        texts.emplace_back(table.cell(x.column + 1, x.row));
    }
    return texts;
}

bool isTypingCell(const PracticeTask& task, int column, int row) {
    for (int k = 0; k < static_cast<int>(task.figure.size()); ++k) {
        const TableCell x = imageXCell(k);
        if (row == x.row && (column == x.column || column == x.column + 1)) {
            return true;
        }
    }
    return false;
}

// Checks the whole form before ParseNumber sees the text. "5," and ",5" pass, since one digit on
// either side is enough; "-" and "1,5,2" do not.
std::optional<double> readTypedNumber(std::string_view text) {
    text = trimmed(text);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    bool digits = false;
    bool separator = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            digits = true;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    // At least one digit was found, so the text is not empty and front() is valid. Only a plus is
    // removed; a minus goes on to ParseNumber.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    return ParseNumber(text);
}

PracticeAnswer typedAnswer(const LessonTable& table, const PracticeTask& task) {
    PracticeAnswer answer;
    for (int k = 0; k < static_cast<int>(task.figure.size()); ++k) {
        const TableCell x = imageXCell(k);
        const std::string_view xText = trimmed(table.cell(x.column, x.row));
        const std::string_view yText = trimmed(table.cell(x.column + 1, x.row));
        if (xText.empty() && yText.empty()) {
            // A default point holds the place, so that answer.points[k] still belongs to image
            // point k.
            answer.points.emplace_back();
            continue;
        }
        const std::optional<double> xValue = readTypedNumber(xText);
        const std::optional<double> yValue = readTypedNumber(yText);
        // A pair with only one cell filled ends up off the grid too, because the empty text gives
        // no number.
        answer.points.push_back(xValue && yValue ? typedAnswerPoint(*xValue, *yValue, task.level)
                                                 : AnswerPoint{AnswerPoint::State::OffGrid, {}});
    }
    return answer;
}

}  // namespace vs
