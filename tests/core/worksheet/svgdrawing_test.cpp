// The drawing as an SVG document at true scale, its numbers and texts as SVG writes them.
#include "core/worksheet/svgdrawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/scene/framecomposer.h"
#include "core/scene/framegeometry.h"
#include "core/worksheet/svgsink.h"

namespace vs {
namespace {

// Every character 7 pixels wide, boxes 16 high with the baseline 13 down.
struct FixedMeasure final : TextMeasure {
    TextExtent measure(const FontSpec&, std::string_view text) override {
        return {static_cast<int>(text.size()) * 7, 16, 13};
    }
};

// Counts finds that do not overlap, as the search goes on behind the last one. The part must not
// be empty, or the search would never move on.
std::size_t count(const std::string& text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

TEST(SvgDrawingTest, NumbersHaveAtMostThreeDecimalsAndNoExponentOrNegativeZero) {
    struct Row {
        double value;
        const char* text;
    };
    // Values are rounded to thousandths and trailing zeros dropped. The sign is settled after
    // rounding: -0.0004 becomes 0 without a minus, while -0.0006 becomes -0.001. Finite values are
    // held within 1e12 on either side, but NaN and infinity are written as 0.
    for (const Row& row :
         {Row{0.0, "0"}, Row{-0.0, "0"}, Row{1.5, "1.5"}, Row{-3.25, "-3.25"}, Row{0.3333, "0.333"},
          Row{2.0005, "2.001"}, Row{-0.0004, "0"}, Row{-0.0006, "-0.001"}, Row{857.0, "857"},
          Row{0.05, "0.05"}, Row{1e300, "1000000000000"}, Row{-1e300, "-1000000000000"},
          Row{std::numeric_limits<double>::quiet_NaN(), "0"},
          Row{std::numeric_limits<double>::infinity(), "0"}}) {
        // The sink appends, so each row needs a fresh string.
        std::string out;
        SvgSink::appendNumber(out, row.value);
        EXPECT_EQ(out, row.text) << row.value;
    }
}

TEST(SvgDrawingTest, TextsAreEscapedAndKeepOnlyWhatXmlAllows) {
    struct Row {
        std::string_view text;
        const char* written;
    };
    // The apostrophe stays as it is, which suits attributes quoted with double quotes. Control
    // characters other than the tab are dropped; that text carries its length, since the zero byte
    // would otherwise end it. The last four rows lose bytes that are no UTF-8, a three-byte
    // character cut after two, U+FFFE, and a surrogate.
    for (const Row& row :
         {Row{"A'", "A'"}, Row{"<b>&\"x\"", "&lt;b&gt;&amp;&quot;x&quot;"}, Row{"Größe", "Größe"},
          Row{"a\tb", "a\tb"}, Row{std::string_view("a\0b\x01", 4), "ab"}, Row{"\xff\xfe", ""},
          Row{"x\xe2\x82", "x"}, Row{"\xef\xbf\xbe", ""}, Row{"\xed\xa0\x80", ""}}) {
        std::string out;
        SvgSink::appendEscaped(out, row.text);
        EXPECT_EQ(out, row.written);
    }
}

TEST(SvgDrawingTest, TheDesignedPanelIsADocumentAtTrueScaleInFramePixels) {
    FixedMeasure measure;
    const std::string svg = svgDrawing(857, 672, [](Canvas& c) { c.rectangle(0, 0, 857, 672); },
                                       measure, {"Verschiebung", "Die Zeichnung & ihr Bild"});
    // Searching backwards from position 0 can only match at the very start, so nothing may precede
    // the declaration.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0U);
    // At 5 pixels a millimetre, 857 / 5 = 171.4 and 672 / 5 = 134.4. The viewBox keeps the pixel
    // numbers, so shapes need no conversion of their own.
    EXPECT_NE(svg.find("width=\"171.4mm\" height=\"134.4mm\" viewBox=\"0 0 857 672\""),
              std::string::npos);
    EXPECT_NE(svg.find("<title>Verschiebung</title>"), std::string::npos);
    EXPECT_NE(svg.find("<desc>Die Zeichnung &amp; ihr Bild</desc>"), std::string::npos);
    // Nothing reaches past the drawing's box.
    EXPECT_NE(svg.find("<clipPath id=\"drawing\"><rect width=\"857\" height=\"672\"/>"),
              std::string::npos);
    // The outline runs through the centres of the outer pixels, from 0.5 to 856.5 across and from
    // 0.5 to 671.5 down, hence sides one shorter than the box.
    EXPECT_NE(svg.find("<rect x=\"0.5\" y=\"0.5\" width=\"856\" height=\"671\" fill=\"#ffffff\" "
                       "stroke=\"#000000\" stroke-width=\"1\""),
              std::string::npos);
    EXPECT_TRUE(svg.ends_with("/>\n</g>\n</svg>\n"));
}

// The frame's white background is a box one pixel larger than the drawing on every side, its
// outline outside: only its inside is written, so no viewer shows a hair of the outline.
TEST(SvgDrawingTest, AnOutlineWhollyOutsideTheDrawingIsLeftOut) {
    FixedMeasure measure;
    // The right and bottom edges are exclusive: the outline lies on columns -1 and 857 and rows -1
    // and 672, just outside the drawing's 0 to 856 and 0 to 671.
    const std::string background = svgDrawing(
        857, 672, [](Canvas& c) { c.rectangle(-1, -1, 858, 673); }, measure);
    EXPECT_NE(background.find("<rect x=\"0\" y=\"0\" width=\"857\" height=\"672\" "
                              "fill=\"#ffffff\"/>"),
              std::string::npos)
        << background;
    EXPECT_EQ(count(background, "stroke="), 0U) << background;
    // An outline with a side inside the drawing stays, and so does a clear box's nothing.
    for (const std::array<int, 4>& box :
         {std::array{-1, -1, 858, 672}, std::array{0, -1, 858, 673}, std::array{-5, -5, 20, 20}}) {
        // The first box has its bottom outline on row 671, the second its left one on column 0,
        // and the third its right and bottom ones at 19. One visible side is enough to keep the
        // outline, as a single stroked shape.
        const std::string edge = svgDrawing(
            857, 672, [&box](Canvas& c) { c.rectangle(box[0], box[1], box[2], box[3]); }, measure);
        EXPECT_EQ(count(edge, "stroke=\"#000000\""), 1U)
            << box[0] << "," << box[1] << " " << box[2] << "," << box[3];
    }
    const std::string clear = svgDrawing(
        857, 672,
        [](Canvas& c) {
            c.setBrushClear();
            c.rectangle(-1, -1, 858, 673);
        },
        measure);
    // The search includes the x attribute because the clip path holds a rect too, which starts
    // with its width.
    EXPECT_EQ(count(clear, "<rect x="), 0U) << clear;
}

TEST(SvgDrawingTest, ADrawingOfNoSizeIsOnePixel) {
    FixedMeasure measure;
    // A side below one pixel is raised to one, whether zero or negative. The search stops after
    // the width and leaves the height open.
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{-5, 10}}) {
        // A null drawing function is allowed and leaves the document without shapes.
        const std::string svg = svgDrawing(width, height, nullptr, measure);
        EXPECT_NE(svg.find("viewBox=\"0 0 1 "), std::string::npos) << svg;
        EXPECT_EQ(count(svg, "<title>"), 0U);
    }
}

TEST(SvgDrawingTest, ShapesKeepTheirColoursDotsAndLayers) {
    FixedMeasure measure;
    const std::string svg = svgDrawing(
        100, 80,
        [](Canvas& c) {
            c.setPenColour(clSilver);
            c.setPenStyle(PenStyle::Dot);
            c.line(0, 10, 50, 10);
            c.setPenStyle(PenStyle::Solid);
            c.setPenColour(clRed);
            c.setBrushColour(clRed);
            c.ellipse(10, 10, 19, 19);
            c.setBrushClear();
            // The brush was cleared before the text, so its box is not filled.
            c.setFont({.name = "Verdana", .sizePt = 10, .colour = clBlue, .bold = true});
            c.textOut(20, 30, "A<'");
        },
        measure);
    // The line covers pixels 0 to 49 of row 10: it runs along the row's centre at 10.5 and ends at
    // 50, before the end pixel.
    const std::size_t dots = svg.find(
        "<line x1=\"0\" y1=\"10.5\" x2=\"50\" y2=\"10.5\" stroke=\"#c0c0c0\" stroke-width=\"1\" "
        "stroke-dasharray=\"3 3\"");
    // The box covers pixels 10 to 18. The outline runs through their centres, from 10.5 to 18.5,
    // which gives the centre 14.5 and the radius 4.
    const std::size_t marker = svg.find(
        "<ellipse cx=\"14.5\" cy=\"14.5\" rx=\"4\" ry=\"4\" "
        "fill=\"#ff0000\" stroke=\"#ff0000\"");
    // SVG places text by its baseline: the top at 30 plus the measured 13 gives 43. The font name
    // stands in single quotes inside the attribute, followed by fallbacks for viewers that lack
    // it.
    const std::size_t label = svg.find(
        "<text x=\"20\" y=\"43\" font-family=\"'Verdana', 'DejaVu Sans', Arial, "
        "sans-serif\" font-size=\"13\" font-weight=\"bold\" fill=\"#0000ff\" "
        "xml:space=\"preserve\">A&lt;'</text>");
    ASSERT_NE(dots, std::string::npos) << svg;
    ASSERT_NE(marker, std::string::npos) << svg;
    ASSERT_NE(label, std::string::npos) << svg;
    // SVG paints later elements over earlier ones, so the order in the document is the order of
    // the layers.
    EXPECT_LT(dots, marker);
    EXPECT_LT(marker, label);
    EXPECT_EQ(count(svg, "<rect x="), 0U) << "a clear brush puts no box under the text";
}

TEST(SvgDrawingTest, AWholeFrameWritesEveryLabelAsText) {
    Scene scene;
    resetGeometry(scene, 857, 672);
    clearPoints(scene);
    // Points are numbered from 1, so the entries 1 to 3 are the ones in use.
    scene.PointCount = 3;
    scene.Points[1] = PixelPoint{336, 336};
    scene.Points[2] = PixelPoint{386, 311};
    scene.Points[3] = PixelPoint{360, 250};
    scene.HShift = 100;
    scene.ShowAxes = true;
    scene.ShowMmPaper = true;
    const FrameGeometry geometry = frameGeometry(scene, {857, 672}, {857, 672});
    FixedMeasure measure;
    const std::string svg = svgDrawing(
        857, 672, [&](Canvas& c) { Darstellungx(c, scene, geometry, true); }, measure);
    // The brackets on both sides make sure that a label is the whole text of its element, not a
    // part of a longer one.
    for (const char* label : {">A<", ">B'<", ">C'<", ">x<", ">y<"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
    EXPECT_GT(count(svg, "<line "), 100U) << "the millimetre paper's lines";
}

}  // namespace
}  // namespace vs
