/*
 * Draws a frame in two passes: the background first, because its white rectangle covers the whole
 * panel, then the figure. Both take the same geometry, and prepareFigureLayer sets pen, font and
 * brush anew, so the figure can also go on a canvas where no background has just been drawn.
 */
#include "core/scene/framecomposer.h"

#include "core/scene/axes.h"
#include "core/scene/colour.h"
#include "core/scene/frame.h"
#include "core/scene/grids.h"
#include "core/scene/translationfigure.h"

namespace vs {
namespace {

const FontSpec FrameFont{.name = "Verdana", .sizePt = 10, .colour = clBlack};

void solidBlackPen(Canvas& canvas) {
    canvas.setPenColour(clBlack);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Solid);
}

}  // namespace

void Darstellungx(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry, bool arrows) {
    drawBackgroundLayer(canvas, scene, geometry);
    drawFigureLayer(canvas, scene, geometry, arrows);
}

void drawBackgroundLayer(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry) {
    const Frame frame{geometry, canvas, false};
    canvas.setBrushColour(clWhite);
    solidBlackPen(canvas);
    // Reaches one pixel beyond the panel, so the black outline stays out of view and only the
    // white fill shows.
    canvas.rectangle(-1, -1, frame.W + 1, frame.H + 1);
    canvas.setFont(FrameFont);
    if (scene.ShowGrid) {
        DrawGrid(frame);
    }
    if (scene.ShowMmPaper) {
        DrawMmPaper(frame);
    }
    if (scene.ShowAxes) {
        DrawAxes(frame);
    }
}

void drawFigureLayer(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry,
                     bool arrows) {
    prepareFigureLayer(canvas, scene);
    DrawTranslationFigure(Frame{geometry, canvas, arrows}, scene);
}

void prepareFigureLayer(Canvas& canvas, const Scene& scene) {
    // Each aid leaves the pen solid, black and 1 pixel wide; the axes leave the brush clear.
    solidBlackPen(canvas);
    canvas.setFont(FrameFont);
    if (scene.ShowAxes) {
        canvas.setBrushClear();
    } else {
        canvas.setBrushColour(clWhite);
    }
}

// Points and slider shifts are left out, so moving them keeps the key equal; any further scene
// field the background reads must be added here.
BackgroundKey backgroundKeyOf(const Scene& scene, const FrameGeometry& geometry) {
    return {geometry, scene.ShowGrid, scene.ShowMmPaper, scene.ShowAxes};
}

}  // namespace vs
