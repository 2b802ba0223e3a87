#include "web/binding/webframe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/raster/devicegrid.h"
#include "web/binding/weblesson.h"

namespace vs {

namespace {

// A frame's texts: those of the axes' numbers and the points' letters.
constexpr std::size_t UsualTextCount = 64;

}  // namespace

WebFrame::WebFrame(emscripten::val glyphPainter) : m_glyphs(std::move(glyphPainter)) {
    m_canvas.setGlyphPainter(&m_glyphs);
    m_backgroundBoxes.reserve(UsualTextCount);
}

void WebFrame::resize(double width, double height, double ratio) {
    const int w = std::clamp(WebLesson::held(width), 0, LargestSide);
    const int h = std::clamp(WebLesson::held(height), 0, LargestSide);
    const double r = std::isfinite(ratio) ? ratio : 1.0;
    if (w == m_width && h == m_height && r == m_ratio) {
        return;
    }
    m_width = w;
    m_height = h;
    m_ratio = r;
    m_backgroundKey.reset();
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (size != m_size) {
        m_pixels.reset(size > 0 ? new std::uint32_t[size] : nullptr);
        m_background.reset();
        m_size = size;
        m_framesAtSize = 0;
    }
}

PixelBuffer WebFrame::bufferOf(std::uint32_t* pixels) const {
    return PixelBuffer{pixels, m_width, m_width, m_height, m_ratio, PixelLayout::Rgba8888};
}

void WebFrame::drawBackground(const WebLesson& lesson, std::uint32_t* pixels) {
    const PixelBuffer bitmap = bufferOf(pixels);
    m_glyphs.clearBoxes();
    m_glyphs.setTarget(bitmap);
    m_canvas.begin(bitmap);
    lesson.engine().drawBackground(m_canvas);
    m_canvas.end();
    const std::span<const BrowserGlyphs::Box> boxes = m_glyphs.boxes();
    m_backgroundBoxes.assign(boxes.begin(), boxes.end());
}

void WebFrame::draw(const WebLesson& lesson) {
    m_backgroundDrawn = false;
    if (!m_pixels) {
        return;
    }
    if (m_framesAtSize == 0) {
        // The first frame at a size draws its background straight into the frame: fresh memory
        // is dear to touch the first time, and the first frame then touches one bitmap rather
        // than two. The kept background is made by the next frame.
        drawBackground(lesson, m_pixels.get());
        m_backgroundDrawn = true;
        m_wholeChanged = true;
        ++m_framesAtSize;
        drawFigure(lesson);
        return;
    }
    if (!m_background) {
        m_background.reset(new std::uint32_t[m_size]);
        m_backgroundKey.reset();
    }
    const BackgroundKey key = lesson.engine().backgroundKey();
    if (m_backgroundKey != key) {
        drawBackground(lesson, m_background.get());
        m_backgroundKey = key;
        m_backgroundDrawn = true;
        m_layers.backgroundRedrawn();
    }
    ++m_framesAtSize;
    // The figure over the kept background, copied back only where the last figure lay.
    m_layers.beginFigure(m_canvas, bufferOf(m_pixels.get()), bufferOf(m_background.get()));
    drawFigure(lesson);
    m_layers.endFigure(m_canvas);
    m_wholeChanged = false;
}

void WebFrame::drawFigure(const WebLesson& lesson) {
    const PixelBuffer bitmap = bufferOf(m_pixels.get());
    m_glyphs.clearBoxes();
    m_glyphs.setTarget(bitmap);
    m_canvas.begin(bitmap);
    lesson.engine().drawFigure(m_canvas);
    m_canvas.end();
    whitenBeyond(lesson.engine().paintBoxSize());
}

// The canvas covers the device pixels the browser snapped its box to, which at a fractional
// ratio can be a row or a column more than the paint box's pixels cover; that edge shows
// white, as the panel around the paint box.
void WebFrame::whitenBeyond(BoxSize paintBox) {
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

emscripten::val WebFrame::changedBoxes() const {
    emscripten::val boxes = emscripten::val::array();
    const auto add = [&boxes](int x, int y, int width, int height) {
        boxes.call<void>("push", x);
        boxes.call<void>("push", y);
        boxes.call<void>("push", width);
        boxes.call<void>("push", height);
    };
    if (m_wholeChanged) {
        add(0, 0, m_width, m_height);
        return boxes;
    }
    m_layers.changed().forEachSpan([&add](const DamageTiles::Box& box) {
        add(box.x1, box.y1, box.x2 - box.x1 + 1, box.y2 - box.y1 + 1);
    });
    return boxes;
}

emscripten::val WebFrame::textBoxes() const {
    emscripten::val boxes = emscripten::val::array();
    const auto add = [&boxes](const BrowserGlyphs::Box& box) {
        emscripten::val entry = emscripten::val::array();
        entry.call<void>("push", box.x);
        entry.call<void>("push", box.y);
        entry.call<void>("push", box.width);
        entry.call<void>("push", box.height);
        boxes.call<void>("push", entry);
    };
    std::for_each(m_backgroundBoxes.begin(), m_backgroundBoxes.end(), add);
    std::for_each(m_glyphs.boxes().begin(), m_glyphs.boxes().end(), add);
    return boxes;
}

}  // namespace vs
