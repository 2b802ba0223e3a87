/*
 * Draws a frame straight into the caller's QImage: shapes go through the core raster canvas and
 * texts through a Qt glyph painter, both on the same pixels. begin() hands the image to the canvas
 * first, then to the glyph painter, and end() closes the frame on both.
 */
#include "shell/scene/qimagecanvas.h"

#include <QImage>

#include <cstdint>

namespace vs {

namespace {

bool isDirect(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGBX8888 ||
           format == QImage::Format_RGBA8888 || format == QImage::Format_RGBA8888_Premultiplied;
}

PixelLayout layoutOf(QImage::Format format) {
    // These formats store bytes in the order R, G, B, A; the others are 0xAARRGGBB words, so a
    // mix-up would swap red and blue on little-endian machines.
    const bool bytes = format == QImage::Format_RGBX8888 || format == QImage::Format_RGBA8888 ||
                       format == QImage::Format_RGBA8888_Premultiplied;
    return bytes ? PixelLayout::Rgba8888 : PixelLayout::Argb32;
}

}  // namespace

PixelBuffer pixelBufferOf(QImage& image) {
    if (image.isNull() || !isDirect(image.format())) {
        return {};
    }
    // bits() detaches a shared image here, before the first pixel is written.
    return PixelBuffer{reinterpret_cast<std::uint32_t*>(image.bits()),
                       image.bytesPerLine() / 4,
                       image.width(),
                       image.height(),
                       image.devicePixelRatio(),
                       layoutOf(image.format())};
}

QImageCanvas::QImageCanvas() {
    setGlyphPainter(&m_glyphs);
}

QImageCanvas::~QImageCanvas() {
    end();
}

void QImageCanvas::begin(QImage* image) {
    // Even a null image drops the previous glyph target.
    end();
    if (image == nullptr || image->isNull()) {
        return;
    }
    if (!isDirect(image->format())) {
        *image = image->convertToFormat(QImage::Format_RGB32);
    }
    // Nothing copies the image during the frame, so the glyph painter later finds the same
    // pixels.
    RasterCanvas::begin(pixelBufferOf(*image));
    // Follows RasterCanvas::begin because the ratio comes from the canvas's grid, which may round
    // the image's own.
    m_glyphs.begin(image, grid().ratio());
}

void QImageCanvas::end() {
    RasterCanvas::end();
    m_glyphs.finish();
}

}  // namespace vs
