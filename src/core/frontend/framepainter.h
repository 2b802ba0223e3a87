#pragma once

#include <cstdint>

#include "core/raster/layeredframe.h"
#include "core/raster/rastercanvas.h"

namespace vs {

class LessonEngine;

// What a layer holds: the background (paper, grid, axes) or the figure over it.
enum class FrameLayer : std::uint8_t { Background, Figure };

// What a front end gives the frame painter: its two bitmaps (the frame it shows and the kept
// background, which it may make when first asked for) and its raster canvas with the glyph
// painter of its platform, begun on one of them.
class FrameBitmaps {
public:
    virtual PixelBuffer bitmap(LayerTarget target) = 0;
    virtual RasterCanvas& canvas() = 0;
    // Starts the canvas on a bitmap for a layer (with whatever the front end's glyphs need),
    // and ends it once the layer is drawn.
    virtual void beginLayer(LayerTarget target, FrameLayer layer) = 0;
    virtual void endLayer(LayerTarget target, FrameLayer layer) = 0;

protected:
    FrameBitmaps() = default;
    ~FrameBitmaps() = default;
    FrameBitmaps(const FrameBitmaps&) = default;
    FrameBitmaps& operator=(const FrameBitmaps&) = default;
};

// Draws the engine's frames into a front end's bitmaps, in the layers of LayeredFrame: a frame
// whose background changed draws it straight into the frame with the figure over it, and the
// kept background follows once that frame is shown (keepBackground, at the front end's next
// idle moment, or at the latest in the next frame); any other frame copies back only the tiles
// of the last figure and draws the new one. changed() then says which parts to show.
class FramePainter final : private LayerPainter {
public:
    explicit FramePainter(FrameBitmaps& bitmaps) : m_bitmaps(bitmaps) {}

    void draw(const LessonEngine& engine);
    // Draws the kept background if the last frame drew a new one into the frame. Returns
    // whether it drew.
    bool keepBackground(const LessonEngine& engine);
    // A frame drew a new background that is not kept yet: the front end calls keepBackground
    // at its next idle moment, once the frame is shown.
    bool keptBehind() const { return m_layers.keptBehind(); }
    // The bitmaps were made anew (or a whole frame is wanted): the next frame draws everything.
    void forget() { m_layers.forget(); }

    const DamageTiles& changed() const { return m_layers.changed(); }
    bool wholeChanged() const { return m_layers.wholeChanged(); }
    bool backgroundDrawn() const { return m_layers.backgroundDrawn(); }

private:
    PixelBuffer bitmap(LayerTarget target) override { return m_bitmaps.bitmap(target); }
    void paintBackground(LayerTarget target) override;
    void paintFigure() override;

    FrameBitmaps& m_bitmaps;
    LayeredFrame m_layers;
    const LessonEngine* m_engine = nullptr;  // while a frame is drawn
};

}  // namespace vs
