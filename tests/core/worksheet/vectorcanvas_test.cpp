// The worksheet canvas turns pixel shapes into vector shapes that cover the same pixels.
#include "core/worksheet/vectorcanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vs {
namespace {

// Sends pixel drawing calls through the canvas and compares the vector shapes that come out,
// number by number. A pixel is a square of side 1 with its centre at .5, and a line leaves out its
// end pixel. Strokes are computed directly with strokeOf; the other shapes go through Drawn, which
// ties a new canvas to a LoggingSink and returns its log. The expected lines come from call(), so
// it and LoggingSink::log must format alike.
TEST(VectorCanvasTest, StrokesRunThroughPixelCentresAndStopBeforeTheEndPixel) {
    struct Row {
        std::array<int, 4> line;
        std::array<double, 4> stroke;
    };
    // Both ends are the pixel centres moved back by half a step along the line. From (0,0) to
    // (10,5) a step is (1, 0.5), so 0.5, 0.5 becomes 0, 0.25 and 10.5, 5.5 becomes 10, 5.25. Going
    // left, from 10 to 0, the stroke runs from 11 to 1 and covers pixels 10 to 1.
    for (const Row& row :
         {Row{{0, 5, 10, 5}, {0.0, 5.5, 10.0, 5.5}}, Row{{10, 5, 0, 5}, {11.0, 5.5, 1.0, 5.5}},
          Row{{2, 8, 2, 3}, {2.5, 9.0, 2.5, 4.0}}, Row{{0, 0, 10, 5}, {0.0, 0.25, 10.0, 5.25}},
          Row{{0, 0, -4, -8}, {0.75, 1.0, -3.25, -7.0}}}) {
        const auto [x1, y1, x2, y2] = row.line;
        const VectorCanvas::Stroke stroke = VectorCanvas::strokeOf(x1, y1, x2, y2);
        EXPECT_FALSE(stroke.isNull);
        // Exact comparison works because the expected values are sums of powers of two.
        EXPECT_EQ((std::array{stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y}), row.stroke)
            << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
    // With the end pixel left out, a line to its own start covers nothing.
    EXPECT_TRUE(VectorCanvas::strokeOf(5, 5, 5, 5).isNull);
}

// What the canvas asks of its sink, one line per call.
class LoggingSink final : public VectorSink, public TextMeasure {
public:
    void fillBox(const VectorBox& b, Colour c) override {
        log("fill", b.x, b.y, b.width, b.height, c);
    }
    void strokeLine(VectorPoint a, VectorPoint b, const VectorStroke& s) override {
        log(s.dotted ? "dots" : "line", a.x, a.y, b.x, b.y, s.colour);
    }
    void rectangle(const VectorBox& b, const VectorStroke& s, std::optional<Colour> f) override {
        // Only the pen's colour is logged; of the fill, the log tells just whether there is one.
        log(f ? "rect filled" : "rect", b.x, b.y, b.width, b.height, s.colour);
    }
    void ellipse(const VectorBox& b, const VectorStroke& s, std::optional<Colour> f) override {
        log(f ? "ellipse filled" : "ellipse", b.x, b.y, b.width, b.height, s.colour);
    }
    void polygon(std::span<const VectorPoint> corners, const std::optional<VectorStroke>& s,
                 std::optional<Colour> f) override {
        std::string what = "polygon";
        what += s ? (s->bevelled ? " bevelled" : " mitred") : " unstroked";
        what += f ? " filled" : "";
        // The four numbers are the first and the last corner, and the place of the colour holds
        // the number of corners. There must be at least one corner.
        log(what, corners.front().x, corners.front().y, corners.back().x, corners.back().y,
            static_cast<Colour>(corners.size()));
    }
    void text(double x, double baseline, const FontSpec& font, std::string_view t) override {
        log("text " + std::string(t), x, baseline, 0, 0, font.colour);
    }
    TextExtent measure(const FontSpec&, std::string_view t) override {
        return {static_cast<int>(t.size()) * 7, 16, 13};
    }

    std::vector<std::string> calls;

private:
    void log(const std::string& what, double a, double b, double c, double d, Colour colour) {
        calls.push_back(what + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(c) + " " + std::to_string(d) + " " + std::to_string(colour));
    }
};

// Runs one drawing on a canvas of its own. The function is a plain pointer, so the lambdas passed
// in cannot capture; shapes they use must be static, like Tip and Pair.
struct Drawn {
    LoggingSink sink;
    std::vector<std::string> operator()(void (*draw)(Canvas&)) {
        // One object serves as both the sink and the text measure.
        VectorCanvas canvas(sink, sink);
        // Red tells outlines from the white default brush and the black default text.
        canvas.setPenColour(clRed);
        draw(canvas);
        return sink.calls;
    }
};

std::string call(const std::string& what, double a, double b, double c, double d, Colour colour) {
    return what + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
           " " + std::to_string(d) + " " + std::to_string(colour);
}

TEST(VectorCanvasTest, BoxesBecomeOutlinesThroughTheirOuterPixelsOrPlainFills) {
    // A box of at most two pixels across is all outline: one fill in the pen's colour.
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.rectangle(4, 4, 6, 20); }),
              std::vector{call("fill", 4, 4, 2, 16, clRed)});
    // Corners in any order; the outline runs through the centres of the outer pixels.
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.rectangle(20, 30, 10, 10); }),
              std::vector{call("rect filled", 10.5, 10.5, 9, 19, clRed)});
    // A box without width has neither inside nor outline.
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.rectangle(5, 5, 5, 9); }), std::vector<std::string>{});
    // A dotted outline goes round as four lines from corner pixel to corner pixel, inside a
    // fill that leaves the outline's pixels alone.
    EXPECT_EQ(
        Drawn{}([](Canvas& c) {
            // Each side stops before the corner pixel where the next one starts, so no corner is
            // painted twice: the top covers pixels 0 to 8, and the right side begins with pixel 9.
            c.setPenStyle(PenStyle::Dot);
            c.rectangle(0, 0, 10, 5);
        }),
        (std::vector{call("fill", 1, 1, 8, 3, clWhite), call("dots", 0, 0.5, 9, 0.5, clRed),
                     call("dots", 9.5, 0, 9.5, 4, clRed), call("dots", 10, 4.5, 1, 4.5, clRed),
                     call("dots", 0.5, 5, 0.5, 1, clRed)}));
}

TEST(VectorCanvasTest, PolygonsAreOneShapeUnlessTheirOutlineIsDotted) {
    static constexpr std::array<PixelPoint, 3> Tip{{{0, 0}, {10, 0}, {5, 8}}};
    // The corners lie on pixel centres, so (5,8) becomes 5.5, 8.5.
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.polygon(Tip); }),
              std::vector{call("polygon bevelled filled", 0.5, 0.5, 5.5, 8.5, 3)});
    // Dots take one line per side, including the one that closes the shape. From (10,0) to (5,8)
    // half a step is (-0.3125, 0.5), so the stroke starts at 10.8125, 0.
    EXPECT_EQ(Drawn{}([](Canvas& c) {
                  c.setBrushClear();
                  c.setPenStyle(PenStyle::Dot);
                  c.polygon(Tip);
              }),
              (std::vector{call("dots", 0, 0.5, 10, 0.5, clRed),
                           call("dots", 10.8125, 0, 5.8125, 8, clRed),
                           call("dots", 5.8125, 9, 0.8125, 1, clRed)}));
    // Two corners are no area: only the line there and back.
    static constexpr std::array<PixelPoint, 2> Pair{{{0, 0}, {4, 0}}};
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.polygon(Pair); }).size(), 2U);
}

TEST(VectorCanvasTest, TextsStandOnTheirMeasuredBoxWithTheBaselineAtTheAscent) {
    // Two characters of 7 pixels make the box 14 wide. It is filled before the text is written, or
    // it would cover it; the baseline is 20 + 13 = 33.
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.textOut(10, 20, "A'"); }),
              (std::vector{call("fill", 10, 20, 14, 16, clWhite),
                           call("text A'", 10, 33, 0, 0, clBlack)}));
    EXPECT_EQ(Drawn{}([](Canvas& c) {
                  c.setBrushClear();
                  c.textOut(10, 20, "1");
              }),
              std::vector{call("text 1", 10, 33, 0, 0, clBlack)});
    // The measure still gives a height of 16 here, yet no empty box may be filled.
    EXPECT_EQ(Drawn{}([](Canvas& c) { c.textOut(10, 20, ""); }), std::vector<std::string>{});
}

}  // namespace
}  // namespace vs
