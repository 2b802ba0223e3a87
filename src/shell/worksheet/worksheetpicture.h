#pragma once

#include <QSize>

#include <functional>

#include "core/figure/figure.h"
#include "core/scene/canvas.h"
#include "core/scene/scene.h"

namespace vs {

// One unit of the lesson (50 pixels of the frame) is 1 cm on a worksheet, so a pupil can
// measure a translation with a ruler: a pixel is 0.2 mm, the millimetre paper's coarse lines
// are 1 cm apart and its fine lines, 10 pixels apart, 2 mm.
inline constexpr double MillimetresPerUnit = 10.0;
inline constexpr double MillimetresPerPixel = MillimetresPerUnit / UnitPx;

// A drawing for a worksheet, taken from the lesson at one moment: its size in the frame's
// pixels and a way to draw it on any canvas, as often as needed. Drawing it never changes the
// lesson. The figure in the lesson's units goes with it, for saving it as a figure file.
struct WorksheetPicture {
    QSize size;
    std::function<void(Canvas&)> draw;
    Figure figure;

    bool isEmpty() const { return size.isEmpty() || !draw; }
};

}  // namespace vs
