#include "web/binding/webframe.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    if (m_pixels.size() != size) {
        m_pixels.assign(size, 0xFFFFFFFFU);
    }
}

PixelBuffer WebFrame::buffer() {
    return PixelBuffer{m_pixels.empty() ? nullptr : m_pixels.data(),
                       m_width,
                       m_width,
                       m_height,
                       m_ratio,
                       PixelLayout::Rgba8888};
}

void WebFrame::draw(const WebLesson& lesson) {
    const PixelBuffer bitmap = buffer();
    m_glyphs.clearBoxes();
    m_glyphs.setTarget(bitmap);
    m_canvas.begin(bitmap);
    lesson.engine().drawFrame(m_canvas);
    m_canvas.end();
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
