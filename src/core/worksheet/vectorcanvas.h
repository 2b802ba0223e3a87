#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/scene/canvas.h"
#include "core/worksheet/textmeasure.h"
#include "core/worksheet/vectorsink.h"

namespace vs {

// The canvas of worksheets: turns a frame into vector shapes and texts on a `VectorSink`
// rather than pixels. The coordinates stay the frame's pixels; the sink decides how large a
// pixel is on paper, so the same drawing comes out at any scale.
//
// Each pixel of the frame is the unit square at its coordinates, and every shape covers the
// squares that the screen's bitmap canvas sets: a horizontal or vertical line exactly the row
// or column of pixels up to its end point, a box and an ellipse their box, a dotted line three
// pixels on and three off from its start, a text box the same width and height as on the
// screen. Slanted lines and curves run through the same pixel centres, only smoother. Shapes
// are drawn in the order they are asked for, so the layers lie as on the screen.
class VectorCanvas : public Canvas {
public:
    // The sink and the measure must outlive the canvas.
    VectorCanvas(VectorSink& sink, TextMeasure& measure);

    // The drawing's box, 0..width-1 by 0..height-1: the 1-pixel outline of a box that runs
    // wholly outside it (the frame's white background has one) is left out, its inside kept.
    // Nothing of it would show on the screen, and a viewer that rounds the drawing's clip
    // outward would show a hair of it along the edge.
    void setBounds(int width, int height) {
        m_boundsWidth = width;
        m_boundsHeight = height;
        m_hasBounds = true;
    }

    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const PixelPoint> corners) override;
    void textOut(int x, int y, std::string_view utf8Text) override;

    // The segment a pen of one pixel's width follows for a line from (x1, y1) to (x2, y2):
    // from half a step before the start pixel's centre to half a step before the end pixel's
    // centre, a step being one pixel along the longer direction. A line of no length has none.
    struct Stroke {
        VectorPoint from;
        VectorPoint to;
        bool isNull = true;
    };
    static Stroke strokeOf(int x1, int y1, int x2, int y2);

private:
    VectorStroke penStroke() const;
    std::optional<Colour> brushFill() const;

    bool outsideBounds(double x1, double y1, double x2, double y2) const;

    VectorSink& m_sink;
    TextMeasure& m_measure;
    bool m_hasBounds = false;
    int m_boundsWidth = 0;
    int m_boundsHeight = 0;
    std::vector<VectorPoint> m_corners;
};

}  // namespace vs
