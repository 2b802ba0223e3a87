#pragma once

#include "core/raster/rastercanvas.h"
#include "shell/scene/qtglyphpainter.h"

class QImage;

namespace vs {

// The pixels of a 32-bit `image` for the raster canvas (detached from any copy first); a null
// or not 32-bit image gives a buffer without pixels.
PixelBuffer pixelBufferOf(QImage& image);

// The canvas of the desktop's frame bitmap: the core's RasterCanvas on the pixels of a
// 32-bit QImage, with Qt drawing the texts' glyphs. The image's device pixel ratio, whole or
// fractional (1.25, 1.5 on a scaled screen), says how many device pixels a logical pixel
// covers; everything, glyphs included, is drawn at device resolution.
//
// One object is reused for every frame: begin(image), the drawing calls, end().
class QImageCanvas final : public RasterCanvas {
public:
    QImageCanvas();
    ~QImageCanvas() override;
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    // Starts a frame on `image`, which must outlive end(). An image that is not 32-bit is
    // converted once. A null image makes every call of the frame draw nothing.
    void begin(QImage* image);
    // Finishes the frame: the image holds everything drawn since begin().
    void end();

private:
    QtGlyphPainter m_glyphs;
};

}  // namespace vs
