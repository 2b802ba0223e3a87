#include "shell/worksheet/currentpicture.h"

#include <utility>

#include "core/engine/lessonengine.h"
#include "core/worksheet/lessondrawing.h"
#include "shell/worksheet/worksheetactions.h"

namespace vs {

// The drawing as shown at this moment: the picture keeps the scene of the key press, whatever
// the lesson does while a dialog is open.
WorksheetPicture currentPicture(const LessonEngine& engine) {
    LessonDrawing drawing = lessonDrawing(engine);
    return {QSize(drawing.size.width, drawing.size.height), std::move(drawing.draw),
            engine.figure()};
}

WorksheetActions* setUpWorksheets(QWidget& window, const LessonEngine& engine) {
    return new WorksheetActions(
        &window, [&engine] { return currentPicture(engine); },
        [&engine] { return engine.isPractising() ? engine.practiceSeries() : nullptr; });
}

}  // namespace vs
