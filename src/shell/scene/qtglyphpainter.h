#pragma once

#include <QPainter>
#include <QPen>

#include <string_view>
#include <vector>

#include "core/raster/glyphpainter.h"
#include "shell/scene/canvasfont.h"

class QImage;

namespace vs {

// The glyphs of the raster canvas's texts, drawn by Qt on the frame's QImage: laid out once
// per text and font by CanvasFont, drawn at the image's device resolution with one painter
// that is opened on the frame's first glyphs and kept until finish().
class QtGlyphPainter final : public GlyphPainter {
public:
    QtGlyphPainter();
    ~QtGlyphPainter() override;
    QtGlyphPainter(const QtGlyphPainter&) = delete;
    QtGlyphPainter& operator=(const QtGlyphPainter&) = delete;

    // Draws on `image` until finish(), `ratio` device pixels per logical pixel.
    void begin(QImage* image, double ratio);
    void finish();

    Extent measure(const FontSpec& font, std::string_view utf8Text) override;
    void draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
              std::string_view utf8Text) override;

private:
    QPainter& painter();
    const QPen& penFor(Colour colour);

    QImage* m_image = nullptr;
    double m_ratio = 1.0;
    QPainter m_painter;
    CanvasFont m_font;
    bool m_painterHasFont = false;
    struct PenEntry {
        Colour colour;
        QPen pen;
    };
    std::vector<PenEntry> m_pens;  // one per text colour: a QPen made per call would allocate
};

}  // namespace vs
