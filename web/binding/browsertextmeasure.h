#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "core/worksheet/textmeasure.h"

namespace vs {

// Measures a worksheet's texts with the browser's fonts, as the page's glyph painter measures
// the frame's (see BrowserGlyphs), so that a text's box on paper is the one on the screen.
// The painter has three methods:
//   setFont(family, pixelSize, bold, italic, underline, strikeOut, colour) -> box height
//   measure(text) -> advance width
//   ascent() -> how far the baseline lies under the box's top, in the font set last
// all in CSS pixels. It must be a painter of its own: the frame's keeps the font it set last.
class BrowserTextMeasure final : public TextMeasure {
public:
    explicit BrowserTextMeasure(emscripten::val painter);

    TextExtent measure(const FontSpec& font, std::string_view utf8Text) override;

private:
    emscripten::val m_painter;
    std::string m_text;  // reused for each text handed to the painter
};

}  // namespace vs
