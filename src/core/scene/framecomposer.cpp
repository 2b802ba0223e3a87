#include "core/scene/framecomposer.h"

#include <algorithm>

#include "core/scene/axes.h"
#include "core/scene/colour.h"
#include "core/scene/grids.h"
#include "core/scene/translationfigure.h"

namespace vs {

namespace {

// No widget is larger than this; holding the sizes to it keeps all pixel sums in range.
constexpr int LargestSide = 16777215;

int side(int value) {
    return std::clamp(value, 0, LargestSide);
}

}  // namespace

std::int32_t xShiftFor(int panelWidth, std::int32_t originPx) {
    return (side(panelWidth) / 2 - originPx) / UnitPx * UnitPx;
}

void Darstellungx(Canvas& canvas, Scene& scene, const FrameInputs& inputs, TableRefresh* table) {
    Frame frame{canvas};
    frame.W = side(inputs.W);
    frame.H = side(inputs.H);
    frame.PW = side(inputs.PW);
    frame.PH = side(inputs.PH);

    canvas.setBrushColour(clWhite);
    canvas.setPenColour(clBlack);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.rectangle(-1, -1, frame.W + 1, frame.H + 1);
    canvas.setFont(FontSpec{.name = "Verdana", .sizePt = 10, .colour = clBlack});

    frame.OriginPx = originPx(scene);
    frame.arrows = inputs.arrows;
    frame.XShift = xShiftFor(frame.W, frame.OriginPx);
    scene.XShift = frame.XShift;

    if (scene.ShowGrid) {
        DrawGrid(frame);
    }
    if (scene.ShowMmPaper) {
        DrawMmPaper(frame);
    }
    if (scene.ShowAxes) {
        DrawAxes(frame);
    }
    DrawTranslationFigure(frame, scene, table);
}

}  // namespace vs
