#pragma once

#include <span>
#include <string_view>

#include "core/scene/colour.h"
#include "core/scene/scene.h"

namespace vs {

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

struct Pen {
    Colour colour = clBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

struct Brush {
    Colour colour = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

struct FontSpec {
    std::string_view name = "Verdana";
    int sizePt = 10;
    Colour colour = clBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The surface a frame is drawn on. It keeps a pen, a brush and a font from call to call, and
// every implementation follows the same pixel rules:
// - a line covers its pixels from the start point up to, but not including, the end point;
// - a rectangle or ellipse in the box (x1, y1)-(x2, y2) covers columns x1..x2-1 and rows
//   y1..y2-1, its outline in the pen, its inside filled with the brush unless the brush is
//   clear;
// - a polygon is outlined with the pen and filled with the brush unless the brush is clear;
// - text stands with its top-left corner at the given point, on an opaque box of the brush
//   colour while the brush is solid, transparent while it is clear.
class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPenColour(Colour colour) { m_pen.colour = colour; }
    void setPenStyle(PenStyle style) { m_pen.style = style; }
    void setPenWidth(int width) { m_pen.width = width; }
    // Setting a brush colour also makes a clear brush solid again.
    void setBrushColour(Colour colour) { m_brush = Brush{colour, BrushStyle::Solid}; }
    void setBrushClear() { m_brush.style = BrushStyle::Clear; }
    void setFont(const FontSpec& font) { m_font = font; }

    const Pen& pen() const { return m_pen; }
    const Brush& brush() const { return m_brush; }
    const FontSpec& font() const { return m_font; }

    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void polygon(std::span<const PixelPoint> corners) = 0;
    virtual void textOut(int x, int y, std::string_view utf8Text) = 0;

private:
    Pen m_pen;
    Brush m_brush;
    FontSpec m_font;
};

}  // namespace vs
