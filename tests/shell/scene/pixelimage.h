#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "core/scene/colour.h"
#include "support/pixelextent.h"

namespace vs::test {

// The pixel value a canvas colour (0xBBGGRR) has in a 32-bit QImage.
inline QRgb rgbOf(Colour colour) {
    return 0xFF000000U | toRgb(colour);
}

// The canvas colour (0xBBGGRR) of a pixel of a QImage.
inline Colour colourOf(QRgb pixel) {
    return static_cast<Colour>(qBlue(pixel)) << 16U | static_cast<Colour>(qGreen(pixel)) << 8U |
           static_cast<Colour>(qRed(pixel));
}

inline QImage filledImage(int width, int height, Colour colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(rgbOf(colour));
    return image;
}

// Number of pixels in the image that have the given colour.
inline int countOf(const QImage& image, Colour colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == rgbOf(colour) ? 1 : 0;
        }
    }
    return count;
}

// Smallest box (inclusive) around the pixels that differ from `background`.
inline Extent extentOfAllBut(const QImage& image, Colour background) {
    return extentWhereNot(image.width(), image.height(),
                          [&](int x, int y) { return image.pixel(x, y) == rgbOf(background); });
}

}  // namespace vs::test
