#include "core/scene/framecomposer.h"

#include "core/scene/axes.h"
#include "core/scene/colour.h"
#include "core/scene/frame.h"
#include "core/scene/grids.h"
#include "core/scene/translationfigure.h"

namespace vs {

void Darstellungx(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry, bool arrows) {
    const Frame frame{geometry, canvas, arrows};

    canvas.setBrushColour(clWhite);
    canvas.setPenColour(clBlack);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.rectangle(-1, -1, frame.W + 1, frame.H + 1);
    canvas.setFont(FontSpec{.name = "Verdana", .sizePt = 10, .colour = clBlack});

    if (scene.ShowGrid) {
        DrawGrid(frame);
    }
    if (scene.ShowMmPaper) {
        DrawMmPaper(frame);
    }
    if (scene.ShowAxes) {
        DrawAxes(frame);
    }
    DrawTranslationFigure(frame, scene);
}

}  // namespace vs
