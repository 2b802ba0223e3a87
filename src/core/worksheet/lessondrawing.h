#pragma once

#include <functional>
#include <string>

#include "core/scene/canvas.h"
#include "core/scene/framegeometry.h"
#include "core/worksheet/textmeasure.h"

namespace vs {

class LessonEngine;

// The drawing of a worksheet, taken from the lesson at one moment: the paint box's part of
// the drawing panel with the aids that are on, the figure, its image and the arrows, as the
// frame shows them. It keeps a copy of what it draws, so it can be drawn again and again on
// any canvas while the lesson goes on, and drawing it never changes the lesson.
struct LessonDrawing {
    BoxSize size;
    std::function<void(Canvas&)> draw;
};
LessonDrawing lessonDrawing(const LessonEngine& engine);

// The drawing as a standalone SVG document at true scale (1 cm to the unit), named by the
// program's name and described as at that scale in the chosen language; its texts measured
// by the front end's `measure`, as its screen shows them.
std::string worksheetSvg(const LessonDrawing& drawing, TextMeasure& measure);

}  // namespace vs
