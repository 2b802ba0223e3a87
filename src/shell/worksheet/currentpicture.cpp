#include "shell/worksheet/currentpicture.h"

#include "core/engine/lessonengine.h"
#include "core/scene/framecomposer.h"
#include "shell/worksheet/worksheetactions.h"

namespace vs {

// The drawing as shown at this moment: the picture keeps the scene of the key press, whatever
// the lesson does while a dialog is open.
WorksheetPicture currentPicture(const LessonEngine& engine) {
    const BoxSize box = engine.paintBoxSize();
    return {QSize(box.width, box.height),
            [scene = engine.scene(), geometry = engine.geometry(), arrows = engine.arrows()](
                Canvas& canvas) { Darstellungx(canvas, scene, geometry, arrows); },
            engine.figure()};
}

WorksheetActions* setUpWorksheets(QWidget& window, const LessonEngine& engine) {
    return new WorksheetActions(
        &window, [&engine] { return currentPicture(engine); },
        [&engine] { return engine.isPractising() ? engine.practiceSeries() : nullptr; });
}

}  // namespace vs
