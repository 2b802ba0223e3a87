#include "shell/scene/qimagecanvas.h"

#include <QImage>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cstdint>

#include "core/scene/colour.h"

namespace vs {

namespace {

std::uint32_t pixelOf(Colour colour) {
    return 0xFF000000U | toRgb(colour);
}

QColor qColorOf(Colour colour) {
    return QColor::fromRgb(pixelOf(colour));
}

bool isDirectFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

struct Box {
    std::int64_t x1, y1, x2, y2;  // covers x1..x2-1, y1..y2-1
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

Box normalised(int x1, int y1, int x2, int y2) {
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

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
    m_raster = PixelRaster(reinterpret_cast<std::uint32_t*>(image->bits()),
                           image->bytesPerLine() / 4, image->width(), image->height());
}

void QImageCanvas::end() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
    m_image = nullptr;
    m_raster = PixelRaster();
}

QPainter& QImageCanvas::painter() {
    if (!m_painter.isActive()) {
        m_painter.begin(m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painterHasFont = false;
        // The painter must not have moved the pixels the raster writes to.
        m_raster = PixelRaster(reinterpret_cast<std::uint32_t*>(m_image->bits()),
                               m_image->bytesPerLine() / 4, m_image->width(), m_image->height());
    }
    return m_painter;
}

// An aliased 1-pixel pen is cosmetic (width 0); the flat cap leaves out the end point.
void QImageCanvas::preparePen(QPainter& p) const {
    QPen qpen(qColorOf(pen().colour), pen().width <= 1 ? 0 : pen().width);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen().style == PenStyle::Dot) {
        qpen.setDashPattern({3.0, 3.0});
    }
    p.setPen(qpen);
}

void QImageCanvas::prepareBrush(QPainter& p) const {
    if (brush().style == BrushStyle::Solid) {
        p.setBrush(qColorOf(brush().colour));
    } else {
        p.setBrush(Qt::NoBrush);
    }
}

void QImageCanvas::line(int x1, int y1, int x2, int y2) {
    if (m_raster.isNull()) {
        return;
    }
    if (pen().width <= 1) {
        m_raster.line(x1, y1, x2, y2, pixelOf(pen().colour), pen().style == PenStyle::Dot);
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
        const bool coversImage = box.x1 + 1 <= 0 && box.y1 + 1 <= 0 &&
                                 box.x2 - 2 >= m_raster.width() - 1 &&
                                 box.y2 - 2 >= m_raster.height() - 1;
        if (coversImage) {
            // The background of every frame: Qt's fill is the fastest way over the whole image.
            m_image->fill(pixelOf(brush().colour));
        } else {
            m_raster.fillBox(box.x1 + 1, box.y1 + 1, box.x2 - 2, box.y2 - 2,
                             pixelOf(brush().colour));
        }
    }
    if (pen().style == PenStyle::Solid && pen().width <= 1) {
        const std::uint32_t pixel = pixelOf(pen().colour);
        m_raster.fillSpan(box.y1, box.x1, box.x2 - 1, pixel);
        m_raster.fillSpan(box.y2 - 1, box.x1, box.x2 - 1, pixel);
        m_raster.fillBox(box.x1, box.y1, box.x1, box.y2 - 1, pixel);
        m_raster.fillBox(box.x2 - 1, box.y1, box.x2 - 1, box.y2 - 1, pixel);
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
    // With a 1-pixel pen Qt's box of width w covers w + 1 columns.
    p.drawEllipse(QRectF(static_cast<double>(box.x1), static_cast<double>(box.y1),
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
        m_raster.fillBox(x, y, right, bottom, pixelOf(brush().colour));
    }
    if (text.isEmpty) {
        return;
    }
    QPainter& p = painter();
    if (!m_painterHasFont) {
        p.setFont(m_font.font());
        m_painterHasFont = true;
    }
    p.setPen(qColorOf(font().colour));
    // A static text is placed by its top-left corner, the font's ascent above the baseline.
    p.drawStaticText(QPointF(x, y), text.layout);
}

}  // namespace vs
