#pragma once

#include <QSize>

#include <functional>

#include "core/figure/figure.h"
#include "core/scene/canvas.h"
#include "core/scene/scene.h"
#include "core/worksheet/paperscale.h"

namespace vs {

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
