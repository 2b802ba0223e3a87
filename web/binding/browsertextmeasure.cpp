/*
 * Sets the font on a JavaScript painter before asking it for width and ascent, since the ascent is
 * that of the font set last.
 */
#include "web/binding/browsertextmeasure.h"

#include <algorithm>
#include <utility>

#include "core/scene/colour.h"
#include "core/scene/fontpixels.h"

namespace vs {

BrowserTextMeasure::BrowserTextMeasure(emscripten::val painter) : m_painter(std::move(painter)) {}

TextExtent BrowserTextMeasure::measure(const FontSpec& font, std::string_view utf8Text) {
    m_text.assign(font.name);
    const int height =
        m_painter.call<int>("setFont", m_text, fontPixelSize(font.sizePt), font.bold, font.italic,
                            font.underline, font.strikeOut, static_cast<int>(toRgb(font.colour)));
    m_text.assign(utf8Text);
    const int width = m_painter.call<int>("measure", m_text);
    const int ascent = m_painter.call<int>("ascent");
    // The inner max keeps clamp's bounds in order: a height of -1 gives 0, where clamp(ascent, 0,
    // -1) would be undefined.
    return {std::max(width, 0), std::max(height, 0), std::clamp(ascent, 0, std::max(height, 0))};
}

}  // namespace vs
