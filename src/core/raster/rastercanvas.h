#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/raster/glyphpainter.h"
#include "core/raster/pixelbuffer.h"
#include "core/raster/pixelraster.h"
#include "core/raster/polygonfill.h"
#include "core/scene/canvas.h"

namespace vs {

// The canvas of a frame bitmap: draws every primitive itself into a 32-bit pixel buffer, with
// the canvas's pixel rules, on the device grid of the buffer's ratio. Lines of any slope
// (solid or dotted three on, three off), boxes, ellipses, polygon outlines and their
// even-odd insides, wide pens and the opaque box of a text are written straight into the
// rows; only the glyphs of texts go to a GlyphPainter that the front end supplies. The
// desktop and the browser therefore put every other pixel at the same place.
//
// Boxes, ellipses (outline and inside) and text boxes cover the device pixels of their
// logical pixels, so at any ratio they are the ratio-1 picture with each logical pixel made a
// block of whole device pixels: crisp, with no colour that was not drawn. Slanted lines and
// polygon insides are drawn at device resolution, one logical pixel thick, so they stay
// smooth on a high-density screen and meet each other.
//
// Horizontal and vertical lines and boxes are collected and written band by band (about a
// megabyte of rows at a time) when something else is drawn or the frame ends: the
// background, the grid and the millimetre paper then pass over the bitmap's memory once
// instead of once per vertical line. The pixels are those of drawing each call in turn.
//
// One object serves frame after frame: begin(buffer), the drawing calls, end(). Pen, brush
// and font carry over from frame to frame, as the frame's composition expects. The waiting
// list and the polygon's crossings are kept, so once a frame's shapes have been seen the
// drawing calls take no heap memory.
class RasterCanvas : public Canvas {
public:
    RasterCanvas();
    ~RasterCanvas() override;

    // The painter of the texts' glyphs; without one, texts draw nothing.
    void setGlyphPainter(GlyphPainter* glyphs) { m_glyphs = glyphs; }

    // Records the tiles of every pixel that the following frames write, glyphs included, in
    // `damage` (none: nothing is recorded). The tiles are those of the buffer's device pixels.
    void setDamage(DamageTiles* damage);

    // Starts a frame on `buffer`, whose pixels must stay until end(). A buffer without pixels
    // makes every call of the frame draw nothing.
    void begin(const PixelBuffer& buffer);
    // Finishes the frame: the buffer holds everything drawn since begin().
    void end();

    const DeviceGrid& grid() const { return m_raster.grid(); }

    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const PixelPoint> corners) override;
    void textOut(int x, int y, std::string_view utf8Text) override;

private:
    // A box of device pixels (a solid horizontal or vertical line is one too) or a dotted
    // line in logical pixels, waiting to be written.
    struct RasterOp {
        bool dotted;
        std::uint32_t pixel;
        PixelRaster::DeviceBox box;  // a dotted line: its ends, and its device rows as y1..y2
    };

    std::uint32_t pixelOf(Colour colour) const { return pixelWord(colour, m_layout); }
    int penWidth() const;
    void outline(std::span<const PixelPoint> corners);
    void rasterLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void queueBox(const PixelRaster::DeviceBox& box, std::uint32_t pixel);
    void queue(const RasterOp& op);
    void run(const RasterOp& op);
    void flush();
    std::size_t writeAlikeRows(std::int64_t first, std::int64_t last);
    std::size_t alikeRowsPrefix(std::int64_t first, std::int64_t last) const;
    void markText(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

    PixelRaster m_raster;
    PixelLayout m_layout = PixelLayout::Argb32;
    GlyphPainter* m_glyphs = nullptr;
    DamageTiles* m_damage = nullptr;
    PolygonFill m_polygonFill;
    std::vector<RasterOp> m_pending;
};

}  // namespace vs
