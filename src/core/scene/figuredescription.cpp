#include "core/scene/figuredescription.h"

#include <algorithm>

#include "core/scene/frame.h"
#include "core/scene/numbertext.h"
#include "core/scene/translationfigure.h"

namespace vs {
namespace {

void appendPlace(std::string& text, std::string_view label, PixelPoint p, std::int32_t origin) {
    text += label;
    text += " x ";
    text += FormatNumber(1, 5, static_cast<double>(std::int64_t{p.x} - origin) / UnitPx);
    text += ", y ";
    text += FormatNumber(1, 5, static_cast<double>(std::int64_t{origin} - p.y) / UnitPx);
}

}  // namespace

std::string describeFigure(const Scene& scene, std::int32_t originPx) {
    const int count = std::clamp<int>(scene.PointCount, 0, MaxPoints);
    std::string text;
    if (count == 0) {
        text = "Keine Punkte.";
    } else {
        text = count == 1 ? "1 Punkt: " : std::to_string(count) + " Punkte: ";
        for (int k = 1; k <= count; ++k) {
            appendPlace(text, pointLabel(k), scene.Points[static_cast<std::size_t>(k)], originPx);
            text += k < count ? "; " : ".";
        }
    }
    text += " Verschiebung: horizontal ";
    text += FormatNumber(1, 2, static_cast<double>(scene.HShift) / UnitPx);
    text += ", vertikal ";
    text += FormatNumber(1, 2, static_cast<double>(scene.VShift) / UnitPx);
    text += ".";
    if (count > 0) {
        text += " Bildpunkte: ";
        const ImagePoints images = imagesOf(scene);
        for (int k = 1; k <= count; ++k) {
            appendPlace(text, imageLabel(k), images[static_cast<std::size_t>(k)], originPx);
            text += k < count ? "; " : ".";
        }
    }
    return text;
}

}  // namespace vs
