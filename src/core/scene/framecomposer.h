#pragma once

#include "core/scene/canvas.h"
#include "core/scene/framegeometry.h"
#include "core/scene/scene.h"

namespace vs {

// Composes one complete frame on the canvas: white background, the frame font, then the aids
// that are switched on and the translation figure, placed by `geometry`. It only draws.
void Darstellungx(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry, bool arrows);

// The two layers of a frame. The background (white, grid, millimetre paper, axes with their
// ticks and numbers) changes only with the panel and the switches; the figure changes with
// every point and every step of a slider. A front end may keep a drawn background and draw
// only the figure over a copy of it: the pixels are those of the whole frame.
void drawBackgroundLayer(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry);
// Sets the canvas as the background leaves it, then draws the figure.
void drawFigureLayer(Canvas& canvas, const Scene& scene, const FrameGeometry& geometry,
                     bool arrows);
// Sets the canvas as the background leaves it: a solid black pen 1 pixel wide, the frame's font
// and a brush that is clear over the axes and white without them. Any figure layer starts so.
void prepareFigureLayer(Canvas& canvas, const Scene& scene);

// What a frame's background depends on: equal keys, equal backgrounds.
struct BackgroundKey {
    FrameGeometry geometry;
    bool grid = false;
    bool mmPaper = false;
    bool axes = false;
    friend bool operator==(const BackgroundKey&, const BackgroundKey&) = default;
};

BackgroundKey backgroundKeyOf(const Scene& scene, const FrameGeometry& geometry);

}  // namespace vs
