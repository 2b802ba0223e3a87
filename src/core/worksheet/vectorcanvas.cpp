#include "core/worksheet/vectorcanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vs {

namespace {

// A pen wider than this is a mistake; holding it here keeps the numbers of the drawing sane.
constexpr int WidestPen = 1000;

struct Box {
    double x1, y1, x2, y2;  // covers x1..x2-1, y1..y2-1
    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

Box normalised(int x1, int y1, int x2, int y2) {
    return Box{static_cast<double>(std::min(x1, x2)), static_cast<double>(std::min(y1, y2)),
               static_cast<double>(std::max(x1, x2)), static_cast<double>(std::max(y1, y2))};
}

VectorPoint centreOf(PixelPoint p) {
    return {static_cast<double>(p.x) + 0.5, static_cast<double>(p.y) + 0.5};
}

// The box through the centres of a box's outer pixels, where a 1-pixel outline runs.
VectorBox outlineOf(const Box& box) {
    return {box.x1 + 0.5, box.y1 + 0.5, box.width() - 1.0, box.height() - 1.0};
}

}  // namespace

VectorCanvas::VectorCanvas(VectorSink& sink, TextMeasure& measure)
    : m_sink(sink), m_measure(measure) {}

// Whether every pixel of the outline of the box x1..x2-1 by y1..y2-1 lies outside the bounds.
bool VectorCanvas::outsideBounds(double x1, double y1, double x2, double y2) const {
    return m_hasBounds && x1 < 0.0 && y1 < 0.0 && x2 - 1.0 >= m_boundsWidth &&
           y2 - 1.0 >= m_boundsHeight;
}

VectorCanvas::Stroke VectorCanvas::strokeOf(int x1, int y1, int x2, int y2) {
    const auto dx = static_cast<double>(static_cast<std::int64_t>(x2) - x1);
    const auto dy = static_cast<double>(static_cast<std::int64_t>(y2) - y1);
    const double steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0.0) {
        return {};
    }
    const double halfX = dx / steps / 2.0;
    const double halfY = dy / steps / 2.0;
    const VectorPoint from = centreOf({x1, y1});
    const VectorPoint to = centreOf({x2, y2});
    return {{from.x - halfX, from.y - halfY}, {to.x - halfX, to.y - halfY}, false};
}

VectorStroke VectorCanvas::penStroke() const {
    return {pen().colour, static_cast<double>(std::clamp(pen().width, 1, WidestPen)),
            pen().style == PenStyle::Dot, false};
}

std::optional<Colour> VectorCanvas::brushFill() const {
    if (brush().style == BrushStyle::Solid) {
        return brush().colour;
    }
    return std::nullopt;
}

void VectorCanvas::line(int x1, int y1, int x2, int y2) {
    const Stroke stroke = strokeOf(x1, y1, x2, y2);
    if (!stroke.isNull) {
        m_sink.strokeLine(stroke.from, stroke.to, penStroke());
    }
}

void VectorCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    const bool plainPen = pen().style == PenStyle::Solid && pen().width <= 1;
    if (plainPen && (box.width() <= 2.0 || box.height() <= 2.0)) {
        // All outline: the pen covers the whole box.
        m_sink.fillBox({box.x1, box.y1, box.width(), box.height()}, pen().colour);
        return;
    }
    if (plainPen && outsideBounds(box.x1, box.y1, box.x2, box.y2)) {
        if (brush().style == BrushStyle::Solid) {
            m_sink.fillBox({box.x1 + 1.0, box.y1 + 1.0, box.width() - 2.0, box.height() - 2.0},
                           brush().colour);
        }
        return;
    }
    if (plainPen) {
        // The 1-pixel outline runs through the centres of the box's outer pixels; the brush
        // fills what lies inside it.
        m_sink.rectangle(outlineOf(box), penStroke(), brushFill());
        return;
    }
    if (brush().style == BrushStyle::Solid && box.width() > 2.0 && box.height() > 2.0) {
        m_sink.fillBox({box.x1 + 1.0, box.y1 + 1.0, box.width() - 2.0, box.height() - 2.0},
                       brush().colour);
    }
    // A dotted or wide outline goes round the corners as four lines, as on the screen.
    const int left = static_cast<int>(box.x1);
    const int top = static_cast<int>(box.y1);
    const int right = static_cast<int>(box.x2) - 1;
    const int bottom = static_cast<int>(box.y2) - 1;
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void VectorCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const Box box = normalised(x1, y1, x2, y2);
    if (!box.isEmpty()) {
        m_sink.ellipse(outlineOf(box), penStroke(), brushFill());
    }
}

void VectorCanvas::polygon(std::span<const PixelPoint> corners) {
    if (corners.empty()) {
        return;
    }
    m_corners.clear();
    for (const PixelPoint& corner : corners) {
        m_corners.push_back(centreOf(corner));
    }
    const bool plainPen = pen().style == PenStyle::Solid;
    if (corners.size() >= 3 && (plainPen || brush().style == BrushStyle::Solid)) {
        // One closed shape: its inside by the even-odd rule, its outline through the corners'
        // pixel centres unless the outline is dotted (drawn below, dot by dot as on screen).
        // A bevelled corner keeps a sharp tip, such as an arrow's, inside its end pixel, where
        // a mitred one would run past it.
        std::optional<VectorStroke> outline;
        if (plainPen) {
            outline = penStroke();
            outline->bevelled = true;
        }
        m_sink.polygon(m_corners, outline, brushFill());
        if (plainPen) {
            return;
        }
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelPoint from = corners[i];
        const PixelPoint to = corners[(i + 1) % corners.size()];
        line(from.x, from.y, to.x, to.y);
    }
}

void VectorCanvas::textOut(int x, int y, std::string_view utf8Text) {
    const TextExtent extent = m_measure.measure(font(), utf8Text);
    if (brush().style == BrushStyle::Solid && extent.width > 0) {
        m_sink.fillBox({static_cast<double>(x), static_cast<double>(y),
                        static_cast<double>(extent.width), static_cast<double>(extent.height)},
                       brush().colour);
    }
    if (!utf8Text.empty()) {
        m_sink.text(x, static_cast<double>(y) + extent.ascent, font(), utf8Text);
    }
}

}  // namespace vs
