#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "core/scene/colour.h"

namespace vs::test {

// The pixel value a canvas colour (0xBBGGRR) has in a 32-bit QImage.
inline QRgb rgbOf(Colour colour) {
    return 0xFF000000U | toRgb(colour);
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
struct Extent {
    int left = 0, top = 0, right = -1, bottom = -1;
    friend bool operator==(const Extent&, const Extent&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Extent& e) {
        return out << "columns " << e.left << ".." << e.right << ", rows " << e.top << ".."
                   << e.bottom;
    }
};

inline Extent extentOfAllBut(const QImage& image, Colour background) {
    Extent e{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != rgbOf(background)) {
                e.left = std::min(e.left, x);
                e.top = std::min(e.top, y);
                e.right = std::max(e.right, x);
                e.bottom = std::max(e.bottom, y);
            }
        }
    }
    return e;
}

}  // namespace vs::test
