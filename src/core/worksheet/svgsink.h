#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/worksheet/vectorsink.h"

namespace vs {

// Writes vector shapes and texts as SVG elements, one after the other, in drawing order.
class SvgSink final : public VectorSink {
public:
    // The elements written so far; the sink keeps appending to it.
    explicit SvgSink(std::string& out) : m_out(out) {}

    void fillBox(const VectorBox& box, Colour colour) override;
    void strokeLine(VectorPoint from, VectorPoint to, const VectorStroke& stroke) override;
    void rectangle(const VectorBox& box, const VectorStroke& stroke,
                   std::optional<Colour> fill) override;
    void ellipse(const VectorBox& box, const VectorStroke& stroke,
                 std::optional<Colour> fill) override;
    void polygon(std::span<const VectorPoint> corners, const std::optional<VectorStroke>& stroke,
                 std::optional<Colour> fill) override;
    void text(double x, double baseline, const FontSpec& font, std::string_view utf8Text) override;

    // A number as SVG writes it: at most three decimals, no exponent, no "-0".
    static void appendNumber(std::string& out, double value);
    // Text as XML character data: markup characters escaped, bytes that are no well-formed
    // UTF-8 and control characters XML does not allow left out.
    static void appendEscaped(std::string& out, std::string_view utf8Text);

private:
    void number(double value);
    void attribute(std::string_view name, double value);
    // x, y, width and height of a <rect>.
    void boxAttributes(const VectorBox& box);
    void colour(std::string_view name, Colour value);
    void strokeAttributes(const VectorStroke& stroke);
    void fillAttribute(std::optional<Colour> fill);

    std::string& m_out;
};

}  // namespace vs
