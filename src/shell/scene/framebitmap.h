#pragma once

#include <QSize>
#include <QtGlobal>

class QImage;

namespace vs {

// Makes `bitmap` the frame bitmap of a drawing panel of `logical` pixels on a screen of
// `ratio` device pixels per logical pixel: as many device pixels as the raster canvas's device
// grid gives the panel, and that ratio, so that the paint box shows it pixel for pixel at any
// scale factor (1.25 and 1.5 included). A bitmap of the right size and ratio is kept as it is.
// Ratios below 1 draw at logical resolution, ratios above 4 at 4. Returns whether a new bitmap
// was made.
bool fitFrameBitmap(QImage& bitmap, QSize logical, qreal ratio);

}  // namespace vs
