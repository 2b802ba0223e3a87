#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/scene/canvas.h"
#include "shell/scene/canvasfont.h"
#include "shell/scene/pixelraster.h"

class QImage;

namespace vs {

// The canvas of the frame bitmap: draws on a QImage of 32-bit pixels with the canvas's pixel
// rules. 1-pixel lines of any slope (solid, or dotted three on, three off), polygon outlines,
// rectangles and text boxes are written straight into the scanlines: several times faster
// than QPainter's general path for the hundreds of lines of the millimetre paper, and exact
// about the left-out end point. Ellipses, polygon insides (even-odd rule), wide pens and
// glyphs go through one aliased QPainter that is opened on demand and kept for the frame.
//
// Horizontal and vertical lines and boxes are collected and written band by band (about a
// megabyte of rows at a time) when something else is drawn or the frame ends: the
// background, the grid and the millimetre paper then pass over the bitmap's memory once
// instead of once per vertical line. The pixels are those of drawing each call in turn.
//
// Coordinates are logical pixels. An image with a device pixel ratio of 2 (a high-density
// screen) holds two device pixels per logical pixel each way: everything is drawn at that
// resolution, a 1-pixel line 2 device pixels wide, texts in a font of twice the pixel size,
// at the same logical places. At ratio 1 logical and device pixels are the same. Ratios are
// taken as whole numbers (rounded).
//
// One object is reused for every frame: begin(image), the drawing calls, end(). Pen, brush
// and font carry over from frame to frame, as the frame's composition expects. Qt pens,
// brushes and laid-out texts are made once and kept, so once a frame's colours and texts have
// been seen the drawing calls take no heap memory (QPainter's own bookkeeping aside).
class QImageCanvas final : public Canvas {
public:
    QImageCanvas();
    ~QImageCanvas() override;

    // Starts a frame on `image`, which must outlive end(). An image that is not 32-bit is
    // converted once. A null image makes every call of the frame draw nothing.
    void begin(QImage* image);
    // Finishes the frame: the image holds everything drawn since begin().
    void end();

    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const PixelPoint> corners) override;
    void textOut(int x, int y, std::string_view utf8Text) override;

private:
    // A box of device pixels (a solid horizontal or vertical line is one too) or a dotted
    // line in logical pixels, waiting to be written.
    struct RasterOp {
        bool dotted;
        std::uint32_t pixel;
        PixelRaster::DeviceBox box;  // a dotted line: its ends, and its device rows as y1..y2
    };

    QPainter& painter();
    void preparePen(QPainter& p);
    void prepareBrush(QPainter& p);
    const QPen& qtPen(Colour colour, int width, bool dotted);
    const QBrush& qtBrush(Colour colour);
    void outline(std::span<const PixelPoint> corners);

    void rasterLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                    std::uint32_t pixel, bool dotted);
    void rasterBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   std::uint32_t pixel);
    void queueBox(const PixelRaster::DeviceBox& box, std::uint32_t pixel);
    void queue(const RasterOp& op);
    void run(const RasterOp& op);
    void flushRaster();

    QImage* m_image = nullptr;
    PixelRaster m_raster;
    QPainter m_painter;
    CanvasFont m_font;
    bool m_painterHasFont = false;
    std::vector<QPointF> m_corners;  // reused from polygon to polygon
    std::vector<RasterOp> m_pending;
    struct PenEntry {
        std::uint32_t rgb;
        int width;
        bool dotted;
        QPen pen;
    };
    std::vector<PenEntry> m_pens;
    struct BrushEntry {
        std::uint32_t rgb;
        QBrush brush;
    };
    std::vector<BrushEntry> m_brushes;
};

}  // namespace vs
