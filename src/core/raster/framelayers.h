#pragma once

#include "core/raster/damagetiles.h"
#include "core/raster/pixelbuffer.h"

namespace vs {

class RasterCanvas;

// A frame made of two layers: a kept background bitmap and the figure drawn over a copy of it.
// The figure is small beside the frame, so a new figure needs only the tiles that the last
// figure covered copied back from the background, and only the tiles of the last and the new
// figure shown. The frame's pixels are those of copying the whole background and drawing the
// figure over it.
//
// A frame: beginFigure(canvas, frame, background), canvas.begin(frame), the figure's drawing
// calls, canvas.end(), endFigure(canvas); then changed() holds the tiles whose pixels may
// differ from the last frame's. After the background has been drawn anew, or when the frame's
// size changes, the next frame copies and shows all of it.
class FrameLayers {
public:
    // The background's pixels have changed: the next frame starts from all of them.
    void backgroundRedrawn() { m_wholeFrame = true; }

    // Makes `frame`, the bitmap that is shown, the kept `background` under the last figure's
    // tiles (or all of it) and starts recording the figure's tiles on `canvas`. Both bitmaps
    // have the same size and row length (otherwise the frame's pixels are left to the figure
    // alone); their memory may move between frames, their pixels may not change unseen.
    void beginFigure(RasterCanvas& canvas, const PixelBuffer& frame, const PixelBuffer& background);
    // The same for a frame whose background has just been drawn into it: nothing is copied,
    // all of it has changed.
    void beginOverBackground(RasterCanvas& canvas, const PixelBuffer& frame);
    void endFigure(RasterCanvas& canvas);

    const DamageTiles& changed() const { return m_changed; }

private:
    static bool sameShape(const PixelBuffer& a, const PixelBuffer& b);
    void copyBackground(const DamageTiles::Box& box);

    PixelBuffer m_frame;
    PixelBuffer m_background;
    bool m_wholeFrame = true;
    DamageTiles m_figure;   // the tiles the last figure wrote
    DamageTiles m_changed;  // the tiles this frame changed
};

}  // namespace vs
