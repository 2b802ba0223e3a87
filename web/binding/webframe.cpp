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
    m_figureBoxes.reserve(UsualTextCount);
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
    m_painter.forget();
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (size != m_size) {
        m_pixels.reset(size > 0 ? new std::uint32_t[size] : nullptr);
        m_background.reset();
        m_size = size;
    }
}

PixelBuffer WebFrame::bufferOf(std::uint32_t* pixels) const {
    if (pixels == nullptr) {
        return PixelBuffer{};
    }
    return PixelBuffer{pixels, m_width, m_width, m_height, m_ratio, PixelLayout::Rgba8888};
}

PixelBuffer WebFrame::bitmap(LayerTarget target) {
    if (target == LayerTarget::Frame) {
        return bufferOf(m_pixels.get());
    }
    // Made when first asked for: the first frame at a size touches one bitmap, not two.
    if (!m_background && m_size > 0) {
        m_background.reset(new std::uint32_t[m_size]);
    }
    return bufferOf(m_background.get());
}

void WebFrame::beginLayer(LayerTarget target, FrameLayer /*layer*/) {
    const PixelBuffer bitmap = this->bitmap(target);
    m_glyphs.clearBoxes();
    m_glyphs.setTarget(bitmap);
    m_canvas.begin(bitmap);
}

// The boxes of each layer's texts are kept for textBoxes(): the background drawn last and the
// figure drawn last, so that keeping a background after a whole frame leaves the figure's.
void WebFrame::endLayer(LayerTarget /*target*/, FrameLayer layer) {
    m_canvas.end();
    const std::span<const BrowserGlyphs::Box> boxes = m_glyphs.boxes();
    (layer == FrameLayer::Background ? m_backgroundBoxes : m_figureBoxes)
        .assign(boxes.begin(), boxes.end());
}

void WebFrame::draw(const WebLesson& lesson) {
    if (!m_pixels) {
        return;
    }
    m_painter.draw(lesson.engine());
    whitenBeyond(lesson.engine().paintBoxSize());
}

bool WebFrame::keepBackground(const WebLesson& lesson) {
    if (!m_pixels) {
        return false;
    }
    return m_painter.keepBackground(lesson.engine());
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
    if (m_painter.wholeChanged()) {
        add(0, 0, m_width, m_height);
        return boxes;
    }
    m_painter.changed().forEachSpan([&add](const DamageTiles::Box& box) {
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
    std::for_each(m_figureBoxes.begin(), m_figureBoxes.end(), add);
    return boxes;
}

}  // namespace vs
