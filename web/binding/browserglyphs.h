#pragma once

#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/raster/glyphpainter.h"
#include "core/raster/pixelbuffer.h"

namespace vs {

// The glyphs of a frame's texts, drawn by the browser: a JavaScript painter object measures
// each text and writes its glyph pixels straight into the frame's bitmap in the module's
// memory, at the place and in the font the raster canvas gives, in drawing order. The painter
// has three methods:
//   setFont(family, pixelSize, bold, italic, underline, strikeOut, colour) -> box height
//   measure(text) -> advance width                               (CSS pixels)
//   draw(text, x, y, width, height, ratio, pixels, stride, bitmapWidth, bitmapHeight)
// where x, y, width and height are the text's box in device pixels of the bitmap, `pixels` the
// address of its RGBA bytes and `stride` its row length in pixels.
class BrowserGlyphs final : public GlyphPainter {
public:
    explicit BrowserGlyphs(emscripten::val painter);

    // The bitmap the glyphs go into until the next call.
    void setTarget(const PixelBuffer& bitmap) { m_target = bitmap; }

    Extent measure(const FontSpec& font, std::string_view utf8Text) override;
    void draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
              std::string_view utf8Text) override;

    // The boxes, in device pixels, of the texts drawn since clearBoxes().
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    std::span<const Box> boxes() const { return m_boxes; }
    void clearBoxes() { m_boxes.clear(); }

private:
    void use(const FontSpec& font);
    const std::string& textOf(std::string_view utf8Text);

    emscripten::val m_painter;
    FontSpec m_font;
    std::string m_fontName;  // the storage of m_font.name
    bool m_hasFont = false;
    int m_height = 0;
    int m_lastWidth = 0;  // of the text measured last: the canvas measures before it draws
    std::string m_text;   // reused for each text handed to the painter
    PixelBuffer m_target;
    std::vector<Box> m_boxes;
};

}  // namespace vs
