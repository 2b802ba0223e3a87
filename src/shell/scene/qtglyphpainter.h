#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>

#include <array>
#include <string_view>
#include <vector>

#include "core/raster/glyphpainter.h"
#include "shell/scene/canvasfont.h"

namespace vs {

// The glyphs of the raster canvas's texts, drawn by Qt on the frame's QImage: laid out once
// per text and font by CanvasFont, drawn at the image's device resolution with one painter
// that is opened on the first glyphs and kept open for the frames after, as long as they are
// drawn on the same pixels.
class QtGlyphPainter final : public GlyphPainter {
public:
    QtGlyphPainter();
    ~QtGlyphPainter() override;
    QtGlyphPainter(const QtGlyphPainter&) = delete;
    QtGlyphPainter& operator=(const QtGlyphPainter&) = delete;

    // Draws on `image` until finish(), `ratio` device pixels per logical pixel. The image's
    // pixels are written only between the two.
    void begin(QImage* image, double ratio);
    void finish();

    Extent measure(const FontSpec& font, std::string_view utf8Text) override;
    void draw(int deviceX, int deviceY, double ratio, const FontSpec& font,
              std::string_view utf8Text) override;

private:
    struct View {
        QImage target;  // views the pixels of an image drawn on before
        double canvasRatio = 1.0;
        QPainter painter;  // open on target from frame to frame
        bool hasFont = false;
        bool shows(const QImage& image, double ratio) const;
    };
    View& view();
    void close();
    void forgetFonts();
    const QPen& penFor(Colour colour);

    QImage* m_image = nullptr;
    double m_ratio = 1.0;
    std::array<View, 2> m_views;
    const View* m_lastView = nullptr;
    CanvasFont m_font;
    struct PenEntry {
        Colour colour;
        QPen pen;
    };
    std::vector<PenEntry> m_pens;  // one per text colour: a QPen made per call would allocate
};

}  // namespace vs
