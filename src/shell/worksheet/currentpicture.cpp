#include "shell/worksheet/currentpicture.h"

#include "core/scene/framecomposer.h"
#include "shell/app/tfinter.h"
#include "shell/worksheet/worksheetactions.h"

namespace vs {

// The drawing as shown at this moment: the picture keeps the scene of the key press, whatever
// the lesson does while a dialog is open.
WorksheetPicture currentPicture(TFInter& window) {
    const LessonEngine& engine = window.engine();
    const BoxSize box = engine.paintBoxSize();
    return {QSize(box.width, box.height),
            [scene = engine.scene(), geometry = engine.geometry(), arrows = engine.arrows()](
                Canvas& canvas) { Darstellungx(canvas, scene, geometry, arrows); }};
}

WorksheetActions* setUpWorksheets(TFInter& window) {
    return new WorksheetActions(&window, [&window] { return currentPicture(window); });
}

}  // namespace vs
