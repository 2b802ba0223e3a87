#pragma once

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/raster/rastercanvas.h"
#include "core/scene/framegeometry.h"
#include "web/binding/browserglyphs.h"

namespace vs {

class WebLesson;

// The drawing's bitmap in the module's memory: the lesson's frame drawn by the core's raster
// canvas at the canvas's device pixels, RGBA bytes as the browser's ImageData holds them, so
// that the page shows it with putImageData as it is. The texts' glyphs come from the browser
// (BrowserGlyphs). The bitmap is kept from frame to frame; it is allocated anew only when the
// canvas changes its size.
class WebFrame {
public:
    explicit WebFrame(emscripten::val glyphPainter);

    // The canvas's bitmap in device pixels and its device pixels per CSS pixel. Sides are held
    // to 0..LargestSide, so a garbage size cannot ask for gigabytes.
    void resize(int width, int height, double ratio);
    // Draws the lesson's current frame into the bitmap.
    void draw(const WebLesson& lesson);

    // Where the bitmap's RGBA bytes start in the module's memory; rows are width * 4 bytes.
    std::uintptr_t pixels() const { return reinterpret_cast<std::uintptr_t>(m_pixels.get()); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double ratio() const { return m_ratio; }
    // The boxes of the last frame's texts: [[x, y, width, height], ...] in device pixels.
    emscripten::val textBoxes() const;

    static constexpr int LargestSide = 8192;

private:
    PixelBuffer buffer();
    void whitenBeyond(BoxSize paintBox);

    // Not cleared when made: every frame starts with the white background over all of it.
    std::unique_ptr<std::uint32_t[]> m_pixels;
    std::size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1.0;
    BrowserGlyphs m_glyphs;
    RasterCanvas m_canvas;
};

}  // namespace vs
