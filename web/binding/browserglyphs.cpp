#include "web/binding/browserglyphs.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/raster/devicegrid.h"
#include "core/scene/fontpixels.h"

namespace vs {

namespace {

// A frame has a few dozen texts; this many boxes are kept without growing.
constexpr std::size_t UsualTextCount = 64;

}  // namespace

BrowserGlyphs::BrowserGlyphs(emscripten::val painter) : m_painter(std::move(painter)) {
    m_boxes.reserve(UsualTextCount);
}

void BrowserGlyphs::use(const FontSpec& font) {
    if (m_hasFont && font == m_font) {
        return;
    }
    m_fontName.assign(font.name);
    m_font = font;
    m_font.name = m_fontName;
    m_hasFont = true;
    m_height = m_painter.call<int>("setFont", m_fontName, fontPixelSize(font.sizePt), font.bold,
                                   font.italic, font.underline, font.strikeOut,
                                   static_cast<int>(toRgb(font.colour)));
}

const std::string& BrowserGlyphs::textOf(std::string_view utf8Text) {
    m_text.assign(utf8Text);
    return m_text;
}

GlyphPainter::Extent BrowserGlyphs::measure(const FontSpec& font, std::string_view utf8Text) {
    use(font);
    m_lastWidth = std::max(m_painter.call<int>("measure", textOf(utf8Text)), 0);
    return Extent{m_lastWidth, std::max(m_height, 0)};
}

void BrowserGlyphs::draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
                         std::string_view utf8Text) {
    use(font);
    if (m_target.pixels == nullptr || m_target.width <= 0 || m_target.height <= 0) {
        return;
    }
    // The box as the raster canvas covers it: from the device edge of its logical left (top)
    // pixel to that of the pixel after its right (bottom) end.
    const DeviceGrid grid(ratio);
    const std::int64_t left = grid.logicalOf(deviceX);
    const std::int64_t top = grid.logicalOf(deviceY);
    const Box box{deviceX, deviceY, static_cast<int>(grid.edge(left + m_lastWidth) - deviceX),
                  static_cast<int>(grid.edge(top + m_height) - deviceY)};
    m_boxes.push_back(box);
    m_painter.call<void>("draw", textOf(utf8Text), box.x, box.y, box.width, box.height,
                         grid.ratio(), reinterpret_cast<std::uintptr_t>(m_target.pixels),
                         static_cast<int>(m_target.stride), m_target.width, m_target.height);
}

}  // namespace vs
