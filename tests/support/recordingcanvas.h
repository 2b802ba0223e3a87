#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/canvas.h"

namespace vs::test {

enum class Op { Line, Rectangle, Ellipse, Polygon, Text };

// One drawing call as the canvas saw it, with the pen, brush and font in force at that moment.
struct Call {
    Op op = Op::Line;
    std::vector<PixelPoint> points;  // line and box: two corners; polygon: its corners
    std::string text;
    Pen pen;
    Brush brush;
    std::string fontName;
    FontSpec font;  // its name is only valid during the call; compare fontName instead
};

// A canvas that draws nothing and remembers every call in order.
class RecordingCanvas final : public Canvas {
public:
    void line(int x1, int y1, int x2, int y2) override { record(Op::Line, {{x1, y1}, {x2, y2}}); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        record(Op::Rectangle, {{x1, y1}, {x2, y2}});
    }
    void ellipse(int x1, int y1, int x2, int y2) override {
        record(Op::Ellipse, {{x1, y1}, {x2, y2}});
    }
    void polygon(std::span<const PixelPoint> corners) override {
        record(Op::Polygon, std::vector<PixelPoint>(corners.begin(), corners.end()));
    }
    void textOut(int x, int y, std::string_view utf8Text) override {
        record(Op::Text, {{x, y}}, std::string(utf8Text));
    }

    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

    // The calls of one kind, in order.
    std::vector<Call> only(Op op) const {
        std::vector<Call> result;
        for (const Call& call : m_calls) {
            if (call.op == op) {
                result.push_back(call);
            }
        }
        return result;
    }

private:
    void record(Op op, std::vector<PixelPoint> points, std::string text = {}) {
        Call call{op,      std::move(points),        std::move(text), pen(),
                  brush(), std::string(font().name), font()};
        m_calls.push_back(std::move(call));
    }

    std::vector<Call> m_calls;
};

// Short readable forms for comparing sequences: "line 10,336 837,336", "text 827,311 x",
// "poly 823,332 837,336 823,340", "ellipse 96,96 105,105", "rect -1,-1 858,673".
std::string describe(const Call& call);
std::vector<std::string> describeAll(const std::vector<Call>& calls);

}  // namespace vs::test
