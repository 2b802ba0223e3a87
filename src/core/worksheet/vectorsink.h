#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/scene/canvas.h"
#include "core/scene/colour.h"

namespace vs {

// A point or a box of a vector drawing, in the frame's pixels: pixel (x, y) is the unit
// square from (x, y) to (x + 1, y + 1).
struct VectorPoint {
    double x = 0.0;
    double y = 0.0;
};

struct VectorBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// How an outline is drawn: flat ends, a dotted outline three pen widths on and three off from
// its start; corners mitred, or bevelled where a sharp tip must stay inside its end pixel.
struct VectorStroke {
    Colour colour = clBlack;
    double width = 1.0;
    bool dotted = false;
    bool bevelled = false;
};

// What a vector drawing is made of. `VectorCanvas` turns the frame's pixel shapes into these
// calls; a sink writes them out in its own way (QPainter on the desktop, an SVG document in
// the core).
class VectorSink {
public:
    virtual ~VectorSink() = default;

    virtual void fillBox(const VectorBox& box, Colour colour) = 0;
    virtual void strokeLine(VectorPoint from, VectorPoint to, const VectorStroke& stroke) = 0;
    // A shape outlined with `stroke` (none: no outline) and filled with `fill` (none: not
    // filled); a polygon's inside by the even-odd rule.
    virtual void rectangle(const VectorBox& box, const VectorStroke& stroke,
                           std::optional<Colour> fill) = 0;
    virtual void ellipse(const VectorBox& box, const VectorStroke& stroke,
                         std::optional<Colour> fill) = 0;
    virtual void polygon(std::span<const VectorPoint> corners,
                         const std::optional<VectorStroke>& stroke, std::optional<Colour> fill) = 0;

    // Writes the glyphs of a text in `font` (its colour) with the baseline's start at (x, y).
    virtual void text(double x, double baseline, const FontSpec& font,
                      std::string_view utf8Text) = 0;

protected:
    VectorSink() = default;
    VectorSink(const VectorSink&) = default;
    VectorSink& operator=(const VectorSink&) = default;
};

}  // namespace vs
