#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/scene/canvas.h"
#include "core/worksheet/textmeasure.h"

namespace vs {

// A drawing of `width` x `height` frame pixels as a standalone SVG document at true scale (a
// pixel 0.2 mm, a unit 1 cm): the document's size in millimetres, its view box in the frame's
// pixels, the shapes as vectors by the worksheet canvas's rules and the texts as text, their
// boxes measured by `measure` as the screen shows them. `draw` draws the frame on the canvas
// it is given. The title and the description, where given, name the document for a viewer or
// a screen reader. A size below one pixel gives a document of one pixel.
struct SvgDocumentTexts {
    std::string_view title;
    std::string_view description;
};
std::string svgDrawing(int width, int height, const std::function<void(Canvas&)>& draw,
                       TextMeasure& measure, const SvgDocumentTexts& texts = {});

}  // namespace vs
