#include "shell/scene/qimagecanvas.h"

#include <QImage>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/scene/colour.h"

namespace vs {

namespace {

// Rows of the bitmap written together: few enough to stay in the processor's cache.
constexpr std::int64_t BandBytes = std::int64_t{1024} * 1024;
// Written at once when this many lines wait, so that the waiting list stays small whatever
// the frame asks for.
constexpr std::size_t MostPendingOps = 1024;
// Pens and brushes are made once per colour; a frame uses a handful.
constexpr std::size_t MostCachedPens = 32;

std::uint32_t pixelOf(Colour colour) {
    return 0xFF000000U | toRgb(colour);
}

bool isDirectFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Device pixels per logical pixel, a whole number.
int scaleOf(const QImage& image) {
    const double ratio = image.devicePixelRatio();
    return std::isfinite(ratio) && ratio > 1.0 ? static_cast<int>(std::lround(ratio)) : 1;
}

struct Box {
    std::int64_t x1, y1, x2, y2;  // covers x1..x2-1, y1..y2-1
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

Box normalised(int x1, int y1, int x2, int y2) {
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

QImageCanvas::QImageCanvas() {
    m_pending.reserve(MostPendingOps);
    m_pens.reserve(MostCachedPens);
    m_brushes.reserve(MostCachedPens);
}

QImageCanvas::~QImageCanvas() {
    end();
}

void QImageCanvas::begin(QImage* image) {
    end();
    if (image == nullptr || image->isNull()) {
        return;
    }
    if (!isDirectFormat(image->format())) {
        *image = image->convertToFormat(QImage::Format_RGB32);
    }
    m_image = image;
    const int scale = scaleOf(*image);
    if (scale != m_raster.scale()) {
        m_pens.clear();  // a 1-pixel pen is drawn differently at another scale
    }
    m_raster = PixelRaster(reinterpret_cast<std::uint32_t*>(image->bits()),
                           image->bytesPerLine() / 4, image->width(), image->height(), scale);
    m_font.setScale(scale);
}

void QImageCanvas::end() {
    flushRaster();
    if (m_painter.isActive()) {
        m_painter.end();
    }
    m_image = nullptr;
    m_raster = PixelRaster(nullptr, 0, 0, 0, m_raster.scale());
}

QPainter& QImageCanvas::painter() {
    flushRaster();  // whatever the painter draws lies over the lines drawn before
    if (!m_painter.isActive()) {
        m_painter.begin(m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painterHasFont = false;
        // The painter must not have moved the pixels the raster writes to.
        m_raster = PixelRaster(reinterpret_cast<std::uint32_t*>(m_image->bits()),
                               m_image->bytesPerLine() / 4, m_image->width(), m_image->height(),
                               m_raster.scale());
    }
    return m_painter;
}

// At ratio 1 an aliased 1-pixel pen is cosmetic (width 0) and the flat cap leaves out the end
// point; on a scaled image it is one logical pixel wide, so it covers the scaled pixels.
const QPen& QImageCanvas::qtPen(Colour colour, int width, bool dotted) {
    const std::uint32_t rgb = pixelOf(colour);
    const int qtWidth = width <= 1 ? (m_raster.scale() > 1 ? 1 : 0) : width;
    for (const PenEntry& entry : m_pens) {
        if (entry.rgb == rgb && entry.width == qtWidth && entry.dotted == dotted) {
            return entry.pen;
        }
    }
    if (m_pens.size() >= MostCachedPens) {
        m_pens.clear();
    }
    QPen pen(QColor::fromRgb(rgb), qtWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (dotted) {
        pen.setDashPattern({3.0, 3.0});
    }
    m_pens.push_back(PenEntry{rgb, qtWidth, dotted, pen});
    return m_pens.back().pen;
}

const QBrush& QImageCanvas::qtBrush(Colour colour) {
    const std::uint32_t rgb = pixelOf(colour);
    for (const BrushEntry& entry : m_brushes) {
        if (entry.rgb == rgb) {
            return entry.brush;
        }
    }
    if (m_brushes.size() >= MostCachedPens) {
        m_brushes.clear();
    }
    m_brushes.push_back(BrushEntry{rgb, QBrush(QColor::fromRgb(rgb))});
    return m_brushes.back().brush;
}

void QImageCanvas::preparePen(QPainter& p) {
    p.setPen(qtPen(pen().colour, pen().width, pen().style == PenStyle::Dot));
}

void QImageCanvas::prepareBrush(QPainter& p) {
    if (brush().style == BrushStyle::Solid) {
        p.setBrush(qtBrush(brush().colour));
    } else {
        p.setBrush(Qt::NoBrush);
    }
}

void QImageCanvas::queue(const RasterOp& op) {
    if (m_pending.size() >= MostPendingOps) {
        flushRaster();
    }
    m_pending.push_back(op);
}

void QImageCanvas::run(const RasterOp& op) {
    if (op.dotted) {
        m_raster.line(op.box.x1, op.box.y1, op.box.x2, op.box.y2, op.pixel, true);
    } else {
        m_raster.fill(op.box, op.pixel);
    }
}

// Writes the waiting boxes and lines band by band, each band by all of them in their order.
void QImageCanvas::flushRaster() {
    if (m_pending.empty()) {
        return;
    }
    if (m_pending.size() == 1) {
        run(m_pending.front());
        m_pending.clear();
        return;
    }
    const std::int64_t bytesPerRow = std::max<std::int64_t>(m_image->bytesPerLine(), 1);
    const std::int64_t band = std::max<std::int64_t>(BandBytes / bytesPerRow, 8);
    for (std::int64_t first = 0; first < m_image->height(); first += band) {
        const std::int64_t last = first + band - 1;
        m_raster.setRowWindow(first, last);
        for (const RasterOp& op : m_pending) {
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

void QImageCanvas::rasterLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                              std::uint32_t pixel, bool dotted) {
    if (x1 != x2 && y1 != y2) {
        flushRaster();
        m_raster.line(x1, y1, x2, y2, pixel, dotted);
        return;
    }
    if (!dotted) {
        queueBox(m_raster.straightLineBox(x1, y1, x2, y2), pixel);
        return;
    }
    if ((x1 == x2 && y1 == y2) ||
        !m_raster.touches(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) {
        return;
    }
    queue(RasterOp{true, pixel, PixelRaster::DeviceBox{x1, y1, x2, y2}});
}

void QImageCanvas::rasterBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                             std::uint32_t pixel) {
    queueBox(m_raster.boxCovering(x1, y1, x2, y2), pixel);
}

void QImageCanvas::queueBox(const PixelRaster::DeviceBox& box, std::uint32_t pixel) {
    if (!box.isEmpty()) {
        queue(RasterOp{false, pixel, box});
    }
}

void QImageCanvas::line(int x1, int y1, int x2, int y2) {
    if (m_raster.isNull()) {
        return;
    }
    if (pen().width <= 1) {
        rasterLine(x1, y1, x2, y2, pixelOf(pen().colour), pen().style == PenStyle::Dot);
        return;
    }
    const std::int64_t reach = pen().width;
    if (!m_raster.touches(std::min(x1, x2) - reach, std::min(y1, y2) - reach,
                          std::max(x1, x2) + reach, std::max(y1, y2) + reach)) {
        return;
    }
    QPainter& p = painter();
    preparePen(p);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (m_raster.isNull() || box.isEmpty()) {
        return;
    }
    if (brush().style == BrushStyle::Solid) {
        rasterBox(box.x1 + 1, box.y1 + 1, box.x2 - 2, box.y2 - 2, pixelOf(brush().colour));
    }
    if (pen().style == PenStyle::Solid && pen().width <= 1) {
        const std::uint32_t pixel = pixelOf(pen().colour);
        rasterBox(box.x1, box.y1, box.x2 - 1, box.y1, pixel);
        rasterBox(box.x1, box.y2 - 1, box.x2 - 1, box.y2 - 1, pixel);
        rasterBox(box.x1, box.y1, box.x1, box.y2 - 1, pixel);
        rasterBox(box.x2 - 1, box.y1, box.x2 - 1, box.y2 - 1, pixel);
        return;
    }
    const std::array<PixelPoint, 4> corners{
        PixelPoint{static_cast<std::int32_t>(box.x1), static_cast<std::int32_t>(box.y1)},
        PixelPoint{static_cast<std::int32_t>(box.x2 - 1), static_cast<std::int32_t>(box.y1)},
        PixelPoint{static_cast<std::int32_t>(box.x2 - 1), static_cast<std::int32_t>(box.y2 - 1)},
        PixelPoint{static_cast<std::int32_t>(box.x1), static_cast<std::int32_t>(box.y2 - 1)}};
    outline(corners);
}

void QImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty() || !m_raster.touches(box.x1, box.y1, box.x2 - 1, box.y2 - 1)) {
        return;
    }
    QPainter& p = painter();
    preparePen(p);
    prepareBrush(p);
    // With a 1-pixel pen Qt's box of width w covers w + 1 columns. On a scaled image the
    // outline, one logical pixel wide, runs through the middle of the outer pixels.
    const double inset = m_raster.scale() > 1 && pen().width <= 1 ? 0.5 : 0.0;
    p.drawEllipse(QRectF(static_cast<double>(box.x1) + inset, static_cast<double>(box.y1) + inset,
                         static_cast<double>(box.x2 - box.x1 - 1),
                         static_cast<double>(box.y2 - box.y1 - 1)));
}

void QImageCanvas::polygon(std::span<const PixelPoint> corners) {
    if (m_raster.isNull() || corners.empty()) {
        return;
    }
    if (brush().style == BrushStyle::Solid && corners.size() >= 3) {
        std::int64_t left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        m_corners.clear();
        for (const PixelPoint& c : corners) {
            left = std::min<std::int64_t>(left, c.x);
            right = std::max<std::int64_t>(right, c.x);
            top = std::min<std::int64_t>(top, c.y);
            bottom = std::max<std::int64_t>(bottom, c.y);
            m_corners.emplace_back(c.x, c.y);
        }
        if (m_raster.touches(left, top, right, bottom)) {
            QPainter& p = painter();
            p.setPen(Qt::NoPen);
            prepareBrush(p);
            p.drawPolygon(m_corners.data(), static_cast<int>(m_corners.size()), Qt::OddEvenFill);
        }
    }
    outline(corners);
}

void QImageCanvas::outline(std::span<const PixelPoint> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint from = corners[i];
        const PixelPoint to = corners[(i + 1) % corners.size()];
        line(from.x, from.y, to.x, to.y);
    }
}

void QImageCanvas::textOut(int x, int y, std::string_view utf8Text) {
    if (m_raster.isNull()) {
        return;
    }
    if (m_font.use(font())) {
        m_painterHasFont = false;
    }
    const CanvasFont::Text& text = m_font.text(utf8Text);
    const std::int64_t right = static_cast<std::int64_t>(x) + text.width - 1;
    const std::int64_t bottom = static_cast<std::int64_t>(y) + m_font.height() - 1;
    if (!m_raster.touches(x, y, std::max<std::int64_t>(right, x), bottom)) {
        return;
    }
    if (brush().style == BrushStyle::Solid) {
        rasterBox(x, y, right, bottom, pixelOf(brush().colour));
    }
    if (text.isEmpty) {
        return;
    }
    QPainter& p = painter();
    if (!m_painterHasFont) {
        p.setFont(m_font.font());
        m_painterHasFont = true;
    }
    p.setPen(qtPen(font().colour, 0, false));
    // A static text is placed by its top-left corner, the font's ascent above the baseline.
    p.drawStaticText(QPointF(x, y), text.layout);
}

}  // namespace vs
