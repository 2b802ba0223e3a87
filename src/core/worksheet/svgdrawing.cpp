/*
 * Builds the document as one string from front to back: the size, the texts, the clip path, the
 * shapes and the closing tags. The shapes come from `draw`, whose canvas writes through an SvgSink
 * into the same string, so everything before them must already be there. The size stands twice, in
 * millimetres and as a view box in pixels, and the two together fix the scale.
 */
#include "core/worksheet/svgdrawing.h"

#include <algorithm>

#include "core/worksheet/paperscale.h"
#include "core/worksheet/svgsink.h"
#include "core/worksheet/vectorcanvas.h"

namespace vs {

namespace {

void appendLength(std::string& out, std::string_view name, int pixels) {
    out.push_back(' ');
    out += name;
    out += "=\"";
    // A pixel is 0.2 mm, so 1050 pixels are written as 210mm.
    SvgSink::appendNumber(out, pixels * MillimetresPerPixel);
    out += "mm\"";
}

void appendElement(std::string& out, std::string_view name, std::string_view text) {
    if (text.empty()) {
        return;
    }
    out += '<';
    out += name;
    out += '>';
    SvgSink::appendEscaped(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

}  // namespace

std::string svgDrawing(int width, int height, const std::function<void(Canvas&)>& draw,
                       TextMeasure& measure, const SvgDocumentTexts& texts) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    appendLength(out, "width", width);
    appendLength(out, "height", height);
    out += " viewBox=\"0 0 ";
    SvgSink::appendNumber(out, width);
    out.push_back(' ');
    SvgSink::appendNumber(out, height);
    out += "\">\n";
    appendElement(out, "title", texts.title);
    appendElement(out, "desc", texts.description);
    // Nothing of the drawing reaches past its box, as on the screen.
    out += R"(<defs><clipPath id="drawing"><rect width=")";
    SvgSink::appendNumber(out, width);
    out += "\" height=\"";
    SvgSink::appendNumber(out, height);
    out += "\"/></clipPath></defs>\n<g clip-path=\"url(#drawing)\">\n";
    // Without a function to call the group stays empty and the document is still complete.
    if (draw) {
        SvgSink sink(out);
        VectorCanvas canvas(sink, measure);
        // Must come before drawing: the canvas uses the bounds to leave out a thin rectangle
        // outline that lies wholly outside them.
        canvas.setBounds(width, height);
        draw(canvas);
    }
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace vs
