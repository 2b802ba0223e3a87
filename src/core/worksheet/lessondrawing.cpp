/*
 * Captures the lesson's current picture as a drawing that can be replayed on a canvas, and writes
 * such a drawing as SVG.
 */
#include "core/worksheet/lessondrawing.h"

#include "core/engine/lessonengine.h"
#include "core/scene/framecomposer.h"
#include "core/text/catalogue.h"
#include "core/worksheet/svgdrawing.h"

namespace vs {

LessonDrawing lessonDrawing(const LessonEngine& engine) {
    // The captures are copies, so the drawing shows the scene as it was at this call, even if the
    // engine's scene changes before it is drawn.
    return {engine.paintBoxSize(),
            [scene = engine.scene(), geometry = engine.geometry(), arrows = engine.arrows()](
                Canvas& canvas) { Darstellungx(canvas, scene, geometry, arrows); }};
}

std::string worksheetSvg(const LessonDrawing& drawing, TextMeasure& measure) {
    return svgDrawing(drawing.size.width, drawing.size.height, drawing.draw, measure,
                      {text(TextId::ProgramName), text(TextId::SaveSvgDescription)});
}

}  // namespace vs
