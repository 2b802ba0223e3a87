#pragma once

#include <QPainter>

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
// One object is reused for every frame: begin(image), the drawing calls, end(). Pen, brush
// and font carry over from frame to frame, as the frame's composition expects. Pixels are
// device pixels; the image is drawn 1:1 (a devicePixelRatio other than 1 is not scaled yet).
class QImageCanvas final : public Canvas {
public:
    QImageCanvas() = default;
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
    QPainter& painter();
    void preparePen(QPainter& p) const;
    void prepareBrush(QPainter& p) const;
    void outline(std::span<const PixelPoint> corners);

    QImage* m_image = nullptr;
    PixelRaster m_raster;
    QPainter m_painter;
    CanvasFont m_font;
    bool m_painterHasFont = false;
    std::vector<QPointF> m_corners;  // reused from polygon to polygon
};

}  // namespace vs
