#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/frontend/framepainter.h"
#include "core/raster/rastercanvas.h"
#include "core/scene/framecomposer.h"
#include "core/scene/framegeometry.h"
#include "web/binding/browserglyphs.h"

namespace vs {

class WebLesson;

// The drawing's bitmap in the module's memory: the lesson's frame drawn by the core's frame
// painter at the canvas's device pixels, RGBA bytes as the browser's ImageData holds them, so
// that the page shows it with putImageData as it is. The texts' glyphs come from the browser
// (BrowserGlyphs). The painter draws in the engine's two layers: a new background (paper, grid,
// axes) straight into the frame, the kept background after that frame is shown
// (keepBackground) or by the next frame, and the figure over it. The bitmaps are kept from
// frame to frame; they are allocated anew only when the canvas changes its size.
class WebFrame final : private FrameBitmaps {
public:
    explicit WebFrame(emscripten::val glyphPainter);

    // The canvas's bitmap in device pixels and its device pixels per CSS pixel. Sides are held
    // to 0..LargestSide, so a garbage size cannot ask for gigabytes.
    void resize(double width, double height, double ratio);
    // Draws the lesson's current frame into the bitmap.
    void draw(const WebLesson& lesson);
    // Draws the kept background if the last frame drew a new one; for an idle moment after the
    // frame is shown. Returns whether it drew.
    bool keepBackground(const WebLesson& lesson);
    bool keptBehind() const { return m_painter.keptBehind(); }

    // Where the bitmap's RGBA bytes start in the module's memory; rows are width * 4 bytes.
    std::uintptr_t pixels() const { return reinterpret_cast<std::uintptr_t>(m_pixels.get()); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double ratio() const { return m_ratio; }
    // Whether the last frame drew a background, into the frame or the kept bitmap (false: it
    // copied the last figure's tiles back from the kept one).
    bool backgroundDrawn() const { return m_painter.backgroundDrawn(); }
    // The parts of the bitmap the last frame changed, as [x, y, width, height, x, y, ...] in
    // device pixels: all of it after a new size or background, otherwise the tiles the old and
    // the new figure cover. Only these need to go to the canvas.
    emscripten::val changedBoxes() const;
    // The boxes of the last frame's texts: [[x, y, width, height], ...] in device pixels.
    emscripten::val textBoxes() const;

    static constexpr int LargestSide = 8192;

private:
    PixelBuffer bufferOf(std::uint32_t* pixels) const;
    PixelBuffer bitmap(LayerTarget target) override;
    RasterCanvas& canvas() override { return m_canvas; }
    void beginLayer(LayerTarget target, FrameLayer layer) override;
    void endLayer(LayerTarget target, FrameLayer layer) override;
    void whitenBeyond(BoxSize paintBox);

    // Not cleared when made: every frame starts with the white background over all of it.
    std::unique_ptr<std::uint32_t[]> m_pixels;
    std::unique_ptr<std::uint32_t[]> m_background;
    std::size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1.0;
    std::vector<BrowserGlyphs::Box> m_backgroundBoxes;
    std::vector<BrowserGlyphs::Box> m_figureBoxes;
    BrowserGlyphs m_glyphs;
    RasterCanvas m_canvas;
    FramePainter m_painter{*this};
};

}  // namespace vs
