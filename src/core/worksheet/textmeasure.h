#pragma once

#include <string_view>

#include "core/scene/canvas.h"

namespace vs {

// The metrics of a text in the font it is written in, in pixels: the advance width, the box's
// height (ascent plus descent) and the ascent, how far the baseline lies under the box's top.
struct TextExtent {
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// Measures texts with the front end's own text engine, as its screen shows them, so that a
// text box on paper is as wide and as high as on the screen.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual TextExtent measure(const FontSpec& font, std::string_view utf8Text) = 0;

protected:
    TextMeasure() = default;
    TextMeasure(const TextMeasure&) = default;
    TextMeasure& operator=(const TextMeasure&) = default;
};

}  // namespace vs
