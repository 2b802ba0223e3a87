#pragma once

#include "core/scene/canvas.h"

namespace vs {

// A canvas that draws on another one moved by (dx, dy): a drawing made for its own box (a
// frame's geometry from (0, 0)) placed anywhere on a larger one, a sheet of paper say. Pen,
// brush and font go along with each call.
class OffsetCanvas final : public Canvas {
public:
    OffsetCanvas(Canvas& target, int dx, int dy) : m_target(target), m_dx(dx), m_dy(dy) {}

    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const PixelPoint> corners) override;
    void textOut(int x, int y, std::string_view utf8Text) override;

private:
    void handOver();

    Canvas& m_target;
    int m_dx;
    int m_dy;
};

}  // namespace vs
