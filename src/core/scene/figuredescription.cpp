/*
 * Turns a scene into one paragraph of plain text. describeFigure converts the stored points, the
 * slider shifts and the images from pixels to units of 50 pixels, places joins the labelled
 * coordinate pairs, and the catalogue supplies the sentences around them. Coordinates are measured
 * from originPx alone, without a frame's XShift.
 */
#include "core/scene/figuredescription.h"

#include <algorithm>

#include "core/scene/frame.h"
#include "core/scene/numbertext.h"
#include "core/scene/translationfigure.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

// Pixel rows grow downwards, so y is origin minus row: with origin 200, pixel (250, 150) reads x
// 1, y 1. One pixel is 0.02 units; the 64-bit difference cannot overflow.
std::string place(std::string_view label, PixelPoint p, std::int32_t origin) {
    std::string text(label);
    text += " x ";
    text += FormatNumber(1, 5, static_cast<double>(std::int64_t{p.x} - origin) / UnitPx);
    text += ", y ";
    text += FormatNumber(1, 5, static_cast<double>(std::int64_t{origin} - p.y) / UnitPx);
    return text;
}

// The places of slots 1..count, "A x 1, y 1; B x 3, y 0".
template <typename Points, typename Label>
std::string places(const Points& points, int count, Label label, std::int32_t origin) {
    std::string text;
    for (int k = 1; k <= count; ++k) {
        if (k > 1) {
            text += "; ";
        }
        text += place(label(k), points[static_cast<std::size_t>(k)], origin);
    }
    return text;
}

}  // namespace

std::string describeFigure(const Scene& scene, std::int32_t originPx) {
    // Holds the slot index to 1..8, the slots that points and images use.
    const int count = std::clamp<int>(scene.PointCount, 0, MaxPoints);
    const std::string points = places(scene.Points, count, pointLabel, originPx);
    std::string words;
    if (count == 0) {
        words = text(TextId::FigureNoPoints);
    } else if (count == 1) {
        words = formatText(TextId::FigureOnePoint, {points});
    } else {
        words = formatText(TextId::FigurePoints, {std::to_string(count), points});
    }
    words += ' ';
    words += formatText(TextId::FigureTranslation,
                        {FormatNumber(1, 2, static_cast<double>(scene.HShift) / UnitPx),
                         FormatNumber(1, 2, static_cast<double>(scene.VShift) / UnitPx)});
    if (count > 0) {
        words += ' ';
        words += formatText(TextId::FigureImages,
                            {places(imagesOf(scene), count, imageLabel, originPx)});
    }
    return words;
}

}  // namespace vs
