/*
 * Turns recorded canvas calls into short strings, so that a test can compare a drawing sequence as
 * text; pen, brush and font are left out, so calls differing only there read the same.
 */
#include "support/recordingcanvas.h"

namespace vs::test {

namespace {

std::string opName(Op op) {
    switch (op) {
        case Op::Line:
            return "line";
        case Op::Rectangle:
            return "rect";
        case Op::Ellipse:
            return "ellipse";
        case Op::Polygon:
            return "poly";
        case Op::Text:
            return "text";
    }
    return "?";
}

}  // namespace

std::string describe(const Call& call) {
    std::string result = opName(call.op);
    for (const PixelPoint& p : call.points) {
        result += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
    }
    // The text follows unquoted and last, so an empty one at 5,6 gives "text 5,6 " with a trailing
    // space.
    if (call.op == Op::Text) {
        result += ' ' + call.text;
    }
    return result;
}

std::vector<std::string> describeAll(const std::vector<Call>& calls) {
    std::vector<std::string> result;
    result.reserve(calls.size());
    for (const Call& call : calls) {
        result.push_back(describe(call));
    }
    return result;
}

}  // namespace vs::test
