#pragma once

#include <string>
#include <vector>

#include "core/practice/practicetask.h"
#include "core/scene/canvas.h"
#include "core/worksheet/textmeasure.h"

namespace vs {

// The paper of a series: a task sheet with every task on a squared field of its own at true
// scale (a unit 1 cm), room for the answer, and a solution sheet with the same fields and the
// answers drawn and written; both with the series' code on every page. A page is A4 portrait
// in the frame's pixels (a pixel 0.2 mm).
inline constexpr int SheetWidth = 1050;
inline constexpr int SheetHeight = 1485;
inline constexpr int SheetMargin = 75;  // 15 mm all round

// Where a task stands on the sheet: its page, the top-left corner of its block (heading,
// statement, answer lines, then the field) and the field's box; the field covers the task's
// grid from `low` to `high` in half units (whole units, the origin and a unit's margin
// included).
struct SheetTask {
    int page = 0;
    int left = 0;
    int top = 0;
    std::vector<std::string> lines;  // the heading, the statement broken into lines, the blanks
    PixelPoint field;                // the field's top-left corner
    GridPoint low;
    GridPoint high;

    int fieldWidth() const { return (high.x - low.x) * HalfUnitPx; }
    int fieldHeight() const { return (high.y - low.y) * HalfUnitPx; }
};

struct PracticeSheet {
    std::string code;
    std::vector<PracticeTask> tasks;
    bool solutions = false;
    std::vector<SheetTask> places;  // one per task
    int pages = 0;
};

// Lays the series out on its pages, the texts broken to the page's width as `measure` measures
// them, a task never split between two pages.
PracticeSheet practiceSheet(const std::string& code, const std::vector<PracticeTask>& tasks,
                            bool solutions, TextMeasure& measure);

// Draws one page (0-based) of the sheet; a page the sheet does not have draws nothing.
void drawSheetPage(Canvas& canvas, const PracticeSheet& sheet, int page);

// One page of the sheet as a standalone SVG document at true scale.
std::string practiceSheetSvg(const PracticeSheet& sheet, int page, TextMeasure& measure);

// The fonts of a sheet: the header and the headings, and the statements.
inline constexpr FontSpec SheetHeadingFont{.name = "Verdana", .sizePt = 12, .bold = true};
inline constexpr FontSpec SheetTextFont{.name = "Verdana", .sizePt = 10};

}  // namespace vs
