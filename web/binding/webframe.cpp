#include "web/binding/webframe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/raster/devicegrid.h"
#include "web/binding/weblesson.h"

namespace vs {

WebFrame::WebFrame(emscripten::val glyphPainter) : m_glyphs(std::move(glyphPainter)) {
    m_canvas.setGlyphPainter(&m_glyphs);
}

void WebFrame::resize(int width, int height, double ratio) {
    m_width = std::clamp(width, 0, LargestSide);
    m_height = std::clamp(height, 0, LargestSide);
    m_ratio = std::isfinite(ratio) ? ratio : 1.0;
    const std::size_t size = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    if (size != m_size) {
        m_pixels.reset(size > 0 ? new std::uint32_t[size] : nullptr);
        m_size = size;
    }
}

PixelBuffer WebFrame::buffer() {
    return PixelBuffer{m_pixels.get(), m_width, m_width, m_height, m_ratio, PixelLayout::Rgba8888};
}

void WebFrame::draw(const WebLesson& lesson) {
    const PixelBuffer bitmap = buffer();
    m_glyphs.clearBoxes();
    m_glyphs.setTarget(bitmap);
    m_canvas.begin(bitmap);
    lesson.engine().drawFrame(m_canvas);
    m_canvas.end();
    whitenBeyond(lesson.engine().paintBoxSize());
}

// The canvas covers the device pixels the browser snapped its box to, which at a fractional
// ratio can be a row or a column more than the paint box's pixels cover; that edge shows
// white, as the panel around the paint box.
void WebFrame::whitenBeyond(BoxSize paintBox) {
    if (!m_pixels) {
        return;
    }
    const DeviceGrid grid(m_ratio);
    const auto right =
        static_cast<int>(std::clamp<std::int64_t>(grid.edge(paintBox.width), 0, m_width));
    const auto bottom =
        static_cast<int>(std::clamp<std::int64_t>(grid.edge(paintBox.height), 0, m_height));
    const std::uint32_t white = pixelWord(clWhite, PixelLayout::Rgba8888);
    for (int y = 0; y < m_height; ++y) {
        std::uint32_t* row = m_pixels.get() + static_cast<std::ptrdiff_t>(y) * m_width;
        std::fill(row + (y < bottom ? right : 0), row + m_width, white);
    }
}

emscripten::val WebFrame::textBoxes() const {
    emscripten::val boxes = emscripten::val::array();
    for (const BrowserGlyphs::Box& box : m_glyphs.boxes()) {
        emscripten::val entry = emscripten::val::array();
        entry.call<void>("push", box.x);
        entry.call<void>("push", box.y);
        entry.call<void>("push", box.width);
        entry.call<void>("push", box.height);
        boxes.call<void>("push", entry);
    }
    return boxes;
}

}  // namespace vs
