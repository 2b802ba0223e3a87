/*
 * Passes each shape on to the target canvas with m_dx and m_dy added to its coordinates. The pen,
 * brush and font set here stay in this canvas until a shape is drawn, when handOver copies them to
 * the target. The target keeps them afterwards, so code that goes on drawing on it must set its
 * own again.
 */
#include "core/worksheet/offsetcanvas.h"

#include <vector>

#include "core/scene/pixelarithmetic.h"

namespace vs {

void OffsetCanvas::handOver() {
    m_target.setPenColour(pen().colour);
    m_target.setPenStyle(pen().style);
    m_target.setPenWidth(pen().width);
    if (brush().style == BrushStyle::Clear) {
        m_target.setBrushClear();
    } else {
        m_target.setBrushColour(brush().colour);
    }
    m_target.setFont(font());
}

void OffsetCanvas::line(int x1, int y1, int x2, int y2) {
    handOver();
    m_target.line(addPixels(x1, m_dx), addPixels(y1, m_dy), addPixels(x2, m_dx),
                  addPixels(y2, m_dy));
}

void OffsetCanvas::rectangle(int x1, int y1, int x2, int y2) {
    handOver();
    m_target.rectangle(addPixels(x1, m_dx), addPixels(y1, m_dy), addPixels(x2, m_dx),
                       addPixels(y2, m_dy));
}

void OffsetCanvas::ellipse(int x1, int y1, int x2, int y2) {
    handOver();
    m_target.ellipse(addPixels(x1, m_dx), addPixels(y1, m_dy), addPixels(x2, m_dx),
                     addPixels(y2, m_dy));
}

void OffsetCanvas::polygon(std::span<const PixelPoint> corners) {
    handOver();
    // The corners come as a read-only view, so the moved ones need a vector of their own; with
    // m_dx at 75, a corner at x 10 goes to 85.
    std::vector<PixelPoint> moved;
    moved.reserve(corners.size());
    for (const PixelPoint p : corners) {
        moved.push_back({addPixels(p.x, m_dx), addPixels(p.y, m_dy)});
    }
    m_target.polygon(moved);
}

void OffsetCanvas::textOut(int x, int y, std::string_view utf8Text) {
    handOver();
    m_target.textOut(addPixels(x, m_dx), addPixels(y, m_dy), utf8Text);
}

}  // namespace vs
