#pragma once

#include <string_view>

#include "core/scene/canvas.h"

namespace vs {

// The glyphs of a raster canvas's texts, which the front end draws with its own text engine
// (Qt on the desktop, the browser's canvas on the web): the canvas lays out the opaque box and
// keeps the pixel rules, the painter only measures texts and sets their glyph pixels.
class GlyphPainter {
public:
    virtual ~GlyphPainter() = default;

    // Logical pixels: the advance width of the text and the height of its box (the font's
    // ascent plus descent).
    struct Extent {
        int width = 0;
        int height = 0;
    };
    virtual Extent measure(const FontSpec& font, std::string_view utf8Text) = 0;

    // Draws the glyphs of `utf8Text` in `font` (its colour, no background) with the top-left
    // corner of the text's box at device pixel (deviceX, deviceY), in a font scaled by `ratio`
    // device pixels per logical pixel. Called in drawing order: everything the canvas drew
    // before is in the buffer, and what it draws later lies over the glyphs.
    virtual void draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
                      std::string_view utf8Text) = 0;

protected:
    GlyphPainter() = default;
    GlyphPainter(const GlyphPainter&) = default;
    GlyphPainter& operator=(const GlyphPainter&) = default;
};

}  // namespace vs
