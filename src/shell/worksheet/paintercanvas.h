#pragma once

#include <QFont>
#include <QLineF>

#include <span>
#include <string_view>
#include <vector>

#include "core/scene/canvas.h"
#include "shell/scene/canvasfont.h"

class QPainter;

namespace vs {

// The canvas of worksheets: draws a frame with QPainter on any paint device (an SVG generator,
// a PDF writer, a printer, a large image), as vectors and texts rather than pixels. The
// coordinates are the frame's pixels; the painter's transform decides how large a pixel is on
// paper, so the same drawing comes out at any scale.
//
// Each pixel of the frame is the unit square at its coordinates, and every shape covers the
// squares that the screen's bitmap canvas sets: a horizontal or vertical line exactly the row
// or column of pixels up to its end point, a box and an ellipse their box, a dotted line three
// pixels on and three off from its start, a text box the same width and height as on the
// screen. Slanted lines and curves run through the same pixel centres, only smoother. Shapes
// are drawn in the order they are asked for, so the layers lie as on the screen.
class PainterCanvas final : public Canvas {
public:
    // `painter` must be active and stay so while the canvas draws.
    explicit PainterCanvas(QPainter& painter);

    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const PixelPoint> corners) override;
    void textOut(int x, int y, std::string_view utf8Text) override;

    // The segment a pen of one pixel's width follows for a line from (x1, y1) to (x2, y2):
    // from half a step before the start pixel's centre to half a step before the end pixel's
    // centre, a step being one pixel along the longer direction. A line of no length is null.
    static QLineF strokeOf(int x1, int y1, int x2, int y2);

private:
    void usePen();
    void useBrush();
    const QFont& textFont();

    QPainter& m_painter;
    CanvasFont m_font;
    QFont m_textFont;  // the face the screen font falls back to, named as such
    std::vector<QPointF> m_corners;
};

}  // namespace vs
