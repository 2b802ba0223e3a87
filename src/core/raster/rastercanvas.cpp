#include "core/raster/rastercanvas.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/raster/ellipseraster.h"

namespace vs {

namespace {

// Rows of the bitmap written together: few enough to stay in the processor's cache.
constexpr std::int64_t BandBytes = std::int64_t{1024} * 1024;
// Written at once when this many lines wait, so that the waiting list stays small whatever
// the frame asks for.
constexpr std::size_t MostPendingOps = 1024;
// A pen wider than this is garbage; it is drawn this wide.
constexpr int WidestPen = 1000;

struct Box {
    std::int64_t x1, y1, x2, y2;  // covers x1..x2-1, y1..y2-1
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

Box normalised(int x1, int y1, int x2, int y2) {
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Writes an ellipse's rows as the device boxes of their logical pixels.
class EllipseWriter final : public EllipseSpans {
public:
    EllipseWriter(PixelRaster& raster, std::uint32_t pen, std::uint32_t brush, bool filled)
        : m_raster(raster), m_pen(pen), m_brush(brush), m_filled(filled) {}

    void outline(std::int64_t y, std::int64_t x1, std::int64_t x2) override {
        m_raster.fill(m_raster.boxCovering(x1, y, x2, y), m_pen);
    }
    void inside(std::int64_t y, std::int64_t x1, std::int64_t x2) override {
        if (m_filled) {
            m_raster.fill(m_raster.boxCovering(x1, y, x2, y), m_brush);
        }
    }

private:
    PixelRaster& m_raster;
    std::uint32_t m_pen;
    std::uint32_t m_brush;
    bool m_filled;
};

int deviceInt(std::int64_t value) {
    constexpr std::int64_t Limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, -Limit, Limit));
}

}  // namespace

RasterCanvas::RasterCanvas() {
    m_pending.reserve(MostPendingOps);
}

RasterCanvas::~RasterCanvas() {
    end();
}

void RasterCanvas::setDamage(DamageTiles* damage) {
    m_damage = damage;
    m_raster.setDamage(damage);
}

void RasterCanvas::begin(const PixelBuffer& buffer) {
    end();
    m_raster = PixelRaster(buffer);
    m_raster.setDamage(m_damage);
    m_layout = buffer.layout;
}

void RasterCanvas::end() {
    flush();
    m_raster = PixelRaster();
}

int RasterCanvas::penWidth() const {
    return std::clamp(pen().width, 1, WidestPen);
}

void RasterCanvas::queue(const RasterOp& op) {
    if (m_pending.size() >= MostPendingOps) {
        flush();
    }
    m_pending.push_back(op);
}

void RasterCanvas::run(const RasterOp& op) {
    if (op.dotted) {
        m_raster.line(op.box.x1, op.box.y1, op.box.x2, op.box.y2, op.pixel, true);
    } else {
        m_raster.fill(op.box, op.pixel);
    }
}

// Writes the waiting boxes and lines band by band, each band by all of them in their order.
void RasterCanvas::flush() {
    if (m_pending.empty()) {
        return;
    }
    if (m_pending.size() == 1) {
        run(m_pending.front());
        m_pending.clear();
        return;
    }
    const std::int64_t bytesPerRow =
        std::max<std::int64_t>(m_raster.stride() * std::int64_t{sizeof(std::uint32_t)}, 1);
    const std::int64_t band = std::max<std::int64_t>(BandBytes / bytesPerRow, 8);
    for (std::int64_t first = 0; first < m_raster.height(); first += band) {
        const std::int64_t last = std::min<std::int64_t>(first + band, m_raster.height()) - 1;
        const std::size_t alike = writeAlikeRows(first, last);
        m_raster.setRowWindow(first, last);
        for (std::size_t i = alike; i < m_pending.size(); ++i) {
            const RasterOp& op = m_pending[i];
            const PixelRaster::Rows rows = op.dotted
                                               ? m_raster.deviceRows(std::min(op.box.y1, op.box.y2),
                                                                     std::max(op.box.y1, op.box.y2))
                                               : PixelRaster::Rows{op.box.y1, op.box.y2};
            if (rows.first <= last && rows.last >= first) {
                run(op);
            }
        }
    }
    m_raster.resetRowWindow();
    m_pending.clear();
}

// Writes the waiting operations from the first on that leave every row of the band alike into
// the band's first row, and copies it into the others. Returns how many it wrote: none when
// fewer than two of them do.
std::size_t RasterCanvas::writeAlikeRows(std::int64_t first, std::int64_t last) {
    const std::size_t alike = alikeRowsPrefix(first, last);
    if (alike < 2) {
        return 0;
    }
    m_raster.setRowWindow(first, first);
    for (std::size_t i = 0; i < alike; ++i) {
        run(m_pending[i]);
    }
    m_raster.setRowWindow(first, last);
    m_raster.copyRowDown(first, last);
    return alike;
}

// How many of the waiting operations, from the first on, leave every row of the band first..last
// alike: the first a box over the whole width, each a box over all of the band's rows (the
// white background and the millimetre paper's vertical lines, for example). Those need only be
// written into one row, which is then copied into the others.
std::size_t RasterCanvas::alikeRowsPrefix(std::int64_t first, std::int64_t last) const {
    const auto coversRows = [first, last](const RasterOp& op) {
        return !op.dotted && op.box.y1 <= first && op.box.y2 >= last && op.box.x1 <= op.box.x2;
    };
    if (m_pending.empty() || !coversRows(m_pending.front()) || m_pending.front().box.x1 > 0 ||
        m_pending.front().box.x2 < m_raster.width() - 1) {
        return 0;
    }
    std::size_t count = 1;
    while (count < m_pending.size() && coversRows(m_pending[count])) {
        ++count;
    }
    return count;
}

void RasterCanvas::queueBox(const PixelRaster::DeviceBox& box, std::uint32_t pixel) {
    if (!box.isEmpty()) {
        queue(RasterOp{false, pixel, box});
    }
}

void RasterCanvas::rasterLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const std::uint32_t pixel = pixelOf(pen().colour);
    const bool dotted = pen().style == PenStyle::Dot;
    const int width = penWidth();
    if (x1 != x2 && y1 != y2) {
        flush();
        m_raster.line(x1, y1, x2, y2, pixel, dotted, width);
        return;
    }
    if (!dotted) {
        queueBox(m_raster.straightLineBox(x1, y1, x2, y2, width), pixel);
        return;
    }
    if (width > 1) {
        flush();
        m_raster.line(x1, y1, x2, y2, pixel, true, width);
        return;
    }
    if ((x1 == x2 && y1 == y2) ||
        !m_raster.touches(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) {
        return;
    }
    queue(RasterOp{true, pixel, PixelRaster::DeviceBox{x1, y1, x2, y2}});
}

void RasterCanvas::line(int x1, int y1, int x2, int y2) {
    if (!m_raster.isNull()) {
        rasterLine(x1, y1, x2, y2);
    }
}

void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (m_raster.isNull() || box.isEmpty()) {
        return;
    }
    if (brush().style == BrushStyle::Solid) {
        queueBox(m_raster.boxCovering(box.x1 + 1, box.y1 + 1, box.x2 - 2, box.y2 - 2),
                 pixelOf(brush().colour));
    }
    if (pen().style == PenStyle::Solid && penWidth() == 1) {
        const std::uint32_t pixel = pixelOf(pen().colour);
        queueBox(m_raster.boxCovering(box.x1, box.y1, box.x2 - 1, box.y1), pixel);
        queueBox(m_raster.boxCovering(box.x1, box.y2 - 1, box.x2 - 1, box.y2 - 1), pixel);
        queueBox(m_raster.boxCovering(box.x1, box.y1, box.x1, box.y2 - 1), pixel);
        queueBox(m_raster.boxCovering(box.x2 - 1, box.y1, box.x2 - 1, box.y2 - 1), pixel);
        return;
    }
    const std::array<PixelPoint, 4> corners{
        PixelPoint{static_cast<std::int32_t>(box.x1), static_cast<std::int32_t>(box.y1)},
        PixelPoint{static_cast<std::int32_t>(box.x2 - 1), static_cast<std::int32_t>(box.y1)},
        PixelPoint{static_cast<std::int32_t>(box.x2 - 1), static_cast<std::int32_t>(box.y2 - 1)},
        PixelPoint{static_cast<std::int32_t>(box.x1), static_cast<std::int32_t>(box.y2 - 1)}};
    outline(corners);
}

// Ellipses are stepped in logical pixels and each pixel written as its device box. Their
// outline is solid whatever the pen's style.
void RasterCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty() || !m_raster.touches(box.x1, box.y1, box.x2 - 1, box.y2 - 1)) {
        return;
    }
    flush();
    const PixelRaster::Rows rows = m_raster.writableRows();
    EllipseWriter writer(m_raster, pixelOf(pen().colour), pixelOf(brush().colour),
                         brush().style == BrushStyle::Solid);
    rasteriseEllipse(box.x1, box.y1, box.x2, box.y2, penWidth(),
                     m_raster.grid().logicalOf(rows.first), m_raster.grid().logicalOf(rows.last),
                     writer);
}

void RasterCanvas::polygon(std::span<const PixelPoint> corners) {
    if (m_raster.isNull() || corners.empty()) {
        return;
    }
    if (brush().style == BrushStyle::Solid && corners.size() >= 3) {
        std::int64_t left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const PixelPoint& c : corners) {
            left = std::min<std::int64_t>(left, c.x);
            right = std::max<std::int64_t>(right, c.x);
            top = std::min<std::int64_t>(top, c.y);
            bottom = std::max<std::int64_t>(bottom, c.y);
        }
        if (m_raster.touches(left, top, right, bottom)) {
            flush();
            m_polygonFill.fill(m_raster, corners, pixelOf(brush().colour));
        }
    }
    outline(corners);
}

void RasterCanvas::outline(std::span<const PixelPoint> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint from = corners[i];
        const PixelPoint to = corners[(i + 1) % corners.size()];
        rasterLine(from.x, from.y, to.x, to.y);
    }
}

void RasterCanvas::textOut(int x, int y, std::string_view utf8Text) {
    if (m_raster.isNull() || m_glyphs == nullptr) {
        return;
    }
    const GlyphPainter::Extent extent = m_glyphs->measure(font(), utf8Text);
    const std::int64_t right = std::int64_t{x} + extent.width - 1;
    const std::int64_t bottom = std::int64_t{y} + extent.height - 1;
    if (!m_raster.touches(x, y, std::max<std::int64_t>(right, x), bottom)) {
        return;
    }
    if (brush().style == BrushStyle::Solid) {
        queueBox(m_raster.boxCovering(x, y, right, bottom), pixelOf(brush().colour));
    }
    if (utf8Text.empty()) {
        return;
    }
    flush();  // the glyphs lie over everything drawn before them
    markText(x, y, right, bottom);
    m_glyphs->draw(deviceInt(m_raster.grid().edge(x)), deviceInt(m_raster.grid().edge(y)),
                   m_raster.grid().ratio(), font(), utf8Text);
}

// A glyph may reach beyond the text's measured box (an italic's slant, a descender's left
// bearing, smoothing): its damage is the box with a margin of half the text's height to the
// sides and two pixels above and below.
void RasterCanvas::markText(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (m_damage == nullptr) {
        return;
    }
    const std::int64_t aside = (y2 - y1 + 1) / 2 + 2;
    const PixelRaster::DeviceBox box = m_raster.boxCovering(x1 - aside, y1 - 2, x2 + aside, y2 + 2);
    m_damage->mark(box.x1, box.y1, box.x2, box.y2);
}

}  // namespace vs
