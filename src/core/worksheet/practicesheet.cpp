/*
 * Turns a series of tasks into pages in two steps. practiceSheet lays out first: placeOf finds
 * each task's grid range and text lines, blockHeight its height, and a running top decides the
 * page. drawSheetPage then draws one page from the stored lines and places, and practiceSheetSvg
 * runs it on a canvas that writes SVG. places[i] belongs to tasks[i], so the two vectors must keep
 * the same order. Grid points are in half units with y upwards, places in pixels with y downwards.
 */
#include "core/worksheet/practicesheet.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/practice/practicedrawing.h"
#include "core/scene/axes.h"
#include "core/scene/colour.h"
#include "core/scene/frame.h"
#include "core/scene/framecomposer.h"
#include "core/text/catalogue.h"
#include "core/worksheet/offsetcanvas.h"
#include "core/worksheet/svgdrawing.h"

namespace vs {
namespace {

constexpr int LineHeight = 20;    // 4 mm a line of text
constexpr int HeaderHeight = 60;  // the header line and the room under it
constexpr int FieldGap = 10;      // between a task's texts and its field
constexpr int TaskGap = 40;       // between two tasks
// 1050 - 2 * 75 = 900 pixels, or 18 cm, the width at which statements and solutions are broken.
constexpr int ContentWidth = SheetWidth - 2 * SheetMargin;
constexpr Colour HalfLine = 0xE6E6E6;  // the squares of 5 mm
constexpr Colour UnitLine = 0xC8C8C8;  // every centimetre

// Whole units down and up, in half units.
std::int32_t floorToUnit(std::int32_t halves) {
    // Integer division cuts towards zero, so a negative value is made positive, rounded up to an
    // even number and negated again: 3 gives 2, -3 gives -4 and -2 stays -2.
    return halves >= 0 ? halves / 2 * 2 : -((-halves + 1) / 2 * 2);
}

std::int32_t ceilToUnit(std::int32_t halves) {
    // Rounding up is rounding down mirrored at zero: 3 goes through floorToUnit(-3) = -4 and comes
    // out as 4.
    return -floorToUnit(-halves);
}

std::string figureName(int count, bool image) {
    std::string name;
    for (int i = 0; i < count; ++i) {
        name += pointName(i, image);
    }
    return name;
}

// FindShift leaves the shift out, because it is what the pupil has to find; the other kinds give
// it in words and as a vector. Their last argument lists the points asked for: the image's for
// DrawImage and ComputeCoordinates, the figure's own for FindPreimage.
std::string statementOnPaper(const PracticeTask& task) {
    const auto count = static_cast<int>(task.figure.size());
    switch (task.kind) {
        case TaskKind::DrawImage:
            return formatText(TextId::PracticeSheetTaskDrawImage,
                              {figureName(count, false), shiftInWords(task.shift),
                               shiftAsVector(task.shift), pointList(count, true)});
        case TaskKind::FindShift:
            return formatText(TextId::PracticeSheetTaskFindShift,
                              {figureName(count, false), figureName(count, true)});
        case TaskKind::ComputeCoordinates:
            return formatText(TextId::PracticeSheetTaskComputeCoordinates,
                              {figureName(count, false), shiftInWords(task.shift),
                               shiftAsVector(task.shift), pointList(count, true)});
        case TaskKind::FindPreimage:
            return formatText(TextId::PracticeSheetTaskFindPreimage,
                              {figureName(count, true), shiftInWords(task.shift),
                               shiftAsVector(task.shift), pointList(count, false)});
    }
    // Reached only by a value outside the kinds above; breakInto adds no line for an empty text.
    return {};
}

// The solution in words: the vector, or the points with their coordinates.
std::string solutionOnPaper(const PracticeTask& task) {
    if (task.kind == TaskKind::FindShift) {
        return formatText(TextId::PracticeSheetSolution, {shiftAsVector(task.shift)});
    }
    const std::vector<GridPoint> points = task.answerPoints();
    std::string list;
    for (std::size_t k = 0; k < points.size(); ++k) {
        list += k == 0 ? "" : ", ";
        // The points get image names unless the answer is the figure itself.
        list += pointName(static_cast<int>(k), !task.answersWithFigure());
        list += ' ';
        list += shiftAsVector(points[k]);
    }
    return formatText(TextId::PracticeSheetSolution, {list});
}

// The words of a text in lines no wider than `width`; a word wider than a line stands alone.
void breakInto(std::vector<std::string>& lines, std::string_view text, int width,
               TextMeasure& measure) {
    std::string line;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // The line is measured with the next word already on it. If that is too wide, the line
        // without the word is stored and the word starts the next one. The test for an empty line
        // comes first so that a word too wide by itself does not store an empty line before it.
        if (!line.empty() && measure.measure(SheetTextFont, longer).width > width) {
            lines.push_back(line);
            longer.assign(word);
        }
        line = std::move(longer);
    }
    // The last line is still open when the words run out; a text without words leaves nothing to
    // store.
    if (!line.empty()) {
        lines.push_back(line);
    }
}

// Fills in what depends on the task alone, its grid range and its lines. The page and the
// positions are left to practiceSheet, which needs the number of lines and the field's height
// before it can choose them.
SheetTask placeOf(const PracticeTask& task, int number, bool solutions, TextMeasure& measure) {
    SheetTask place;
    GridPoint low;
    GridPoint high;
    for (const std::vector<GridPoint>& points : {task.figure, task.image()}) {
        for (const GridPoint p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // The range goes out to whole units and then one unit (two halves) further. With x from 0 to 7
    // halves, low.x is 0 - 2 = -2 and high.x is 8 + 2 = 10, so the field is 12 halves, or 6 cm,
    // wide.
    place.low = {floorToUnit(low.x) - 2, floorToUnit(low.y) - 2};
    place.high = {ceilToUnit(high.x) + 2, ceilToUnit(high.y) + 2};
    place.lines.push_back(formatText(TextId::PracticeSheetHeading,
                                     {std::to_string(number), taskKindName(task.kind)}));
    breakInto(place.lines, statementOnPaper(task), ContentWidth, measure);
    // The solution takes the place of the blanks: only a task sheet gets a line to fill in for
    // each point, and only where coordinates are asked for.
    if (solutions) {
        breakInto(place.lines, solutionOnPaper(task), ContentWidth, measure);
    } else if (task.kind == TaskKind::ComputeCoordinates) {
        for (int k = 0; k < static_cast<int>(task.figure.size()); ++k) {
            place.lines.push_back(formatText(TextId::PracticeSheetBlank, {pointName(k, true)}));
        }
    }
    return place;
}

// Must agree with practiceSheet, which puts the field at the same distance under the block's top.
// Four lines over a field 300 pixels high make 4 * 20 + 10 + 300 = 390.
int blockHeight(const SheetTask& place) {
    return static_cast<int>(place.lines.size()) * LineHeight + FieldGap + place.fieldHeight();
}

// The squared paper of a field: lines every 5 mm, darker every centimetre, then the axes.
void drawField(Canvas& canvas, const SheetTask& place, const PracticeTask& task, bool solutions) {
    const int width = place.fieldWidth();
    const int height = place.fieldHeight();
    OffsetCanvas field(canvas, place.field.x, place.field.y);
    field.setPenStyle(PenStyle::Solid);
    field.setPenWidth(1);
    field.setPenColour(UnitLine);
    field.setBrushColour(clWhite);
    // A box does not cover its right and bottom limits, so the extra pixel puts the outline on
    // column `width` and row `height`, where the last grid lines belong.
    field.rectangle(0, 0, width + 1, height + 1);
    for (int x = HalfUnitPx; x < width; x += HalfUnitPx) {
        // The field begins on a whole unit, so a distance from its corner that UnitPx divides is a
        // whole unit of the grid as well. If placeOf stopped rounding to units, the dark lines
        // would miss the centimetres of the axes.
        field.setPenColour(x % UnitPx == 0 ? UnitLine : HalfLine);
        field.line(x, 1, x, height);
    }
    for (int y = HalfUnitPx; y < height; y += HalfUnitPx) {
        field.setPenColour(y % UnitPx == 0 ? UnitLine : HalfLine);
        field.line(1, y, width, y);
    }
    // The origin's place inside the field. With low.x at -2 it lies two half units from the left
    // edge; the row is counted from high.y, because the field's top edge is the highest y of the
    // grid.
    const int column = -place.low.x * HalfUnitPx;
    const int row = place.high.y * HalfUnitPx;
    const FrameGeometry geometry{width, height, width, height, row, column - row};
    field.setFont(SheetTextFont);
    DrawAxes(Frame{geometry, field, false});
    Scene paper;
    paper.ShowAxes = true;
    prepareFigureLayer(field, paper);
    PracticePicture picture;
    picture.task = &task;
    picture.moving = false;
    picture.solution = solutions;
    drawPracticeFigure(field, geometry, picture);
}

}  // namespace

PracticeSheet practiceSheet(const std::string& code, const std::vector<PracticeTask>& tasks,
                            bool solutions, TextMeasure& measure) {
    // An empty series gets no page at all, so drawSheetPage draws nothing for it, whatever page is
    // asked for.
    PracticeSheet sheet{code, tasks, solutions, {}, tasks.empty() ? 0 : 1};
    int top = SheetMargin + HeaderHeight;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SheetTask place = placeOf(tasks[i], static_cast<int>(i) + 1, solutions, measure);
        const int height = blockHeight(place);
        // A block that would pass the bottom margin at 1485 - 75 = 1410 goes to a new page. From
        // top 875 a block of 500 ends at 1375 and stays, while one of 600 would end at 1475 and
        // moves. The second test keeps a block higher than a whole page where it is when it is
        // already first there; otherwise it would leave an empty page behind.
        if (top + height > SheetHeight - SheetMargin && top > SheetMargin + HeaderHeight) {
            ++sheet.pages;
            top = SheetMargin + HeaderHeight;
        }
        place.page = sheet.pages - 1;
        place.left = SheetMargin;
        place.top = top;
        // Set only after the page is decided, since a new page changes `top`.
        place.field = {SheetMargin,
                       top + static_cast<int>(place.lines.size()) * LineHeight + FieldGap};
        top += height + TaskGap;
        sheet.places.push_back(std::move(place));
    }
    return sheet;
}

void drawSheetPage(Canvas& canvas, const PracticeSheet& sheet, int page) {
    if (page < 0 || page >= sheet.pages) {
        return;
    }
    // The pen is white like the brush, so the paper shows no border.
    canvas.setPenColour(clWhite);
    canvas.setBrushColour(clWhite);
    canvas.rectangle(0, 0, SheetWidth, SheetHeight);
    canvas.setBrushClear();
    canvas.setFont(SheetHeadingFont);
    const TextId name =
        sheet.solutions ? TextId::PracticeSheetSolutions : TextId::PracticeSheetTasks;
    canvas.textOut(
        SheetMargin, SheetMargin,
        formatText(TextId::PracticeSheetHeader, {text(name), sheet.code, std::to_string(page + 1),
                                                 std::to_string(sheet.pages)}));
    // The line for the name stands once, on the first page of a task sheet, in the room
    // HeaderHeight keeps free on every page.
    if (!sheet.solutions && page == 0) {
        canvas.setFont(SheetTextFont);
        canvas.textOut(SheetMargin, SheetMargin + LineHeight + 8, text(TextId::PracticeSheetName));
    }
    for (std::size_t i = 0; i < sheet.places.size(); ++i) {
        const SheetTask& place = sheet.places[i];
        if (place.page != page) {
            continue;
        }
        for (std::size_t line = 0; line < place.lines.size(); ++line) {
            // drawField leaves its own brush and font on this canvas, so both are set again before
            // each text. A clear brush keeps a text from getting a filled box behind it.
            canvas.setBrushClear();
            canvas.setFont(line == 0 ? SheetHeadingFont : SheetTextFont);
            canvas.textOut(place.left, place.top + static_cast<int>(line) * LineHeight,
                           place.lines[line]);
        }
        drawField(canvas, place, sheet.tasks[i], sheet.solutions);
    }
}

std::string practiceSheetSvg(const PracticeSheet& sheet, int page, TextMeasure& measure) {
    const std::string title = formatText(
        TextId::PracticeSheetHeader,
        {text(sheet.solutions ? TextId::PracticeSheetSolutions : TextId::PracticeSheetTasks),
         sheet.code, std::to_string(page + 1), std::to_string(sheet.pages)});
    // The sheet is captured by reference, which holds because svgDrawing calls the function before
    // it returns. A page the sheet does not have still gives a complete document, with its title
    // but an empty drawing.
    return svgDrawing(SheetWidth, SheetHeight,
                      [&sheet, page](Canvas& canvas) { drawSheetPage(canvas, sheet, page); },
                      measure, {title, {}});
}

}  // namespace vs
