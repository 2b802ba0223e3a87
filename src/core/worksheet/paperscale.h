#pragma once

#include "core/scene/framegeometry.h"
#include "core/scene/scene.h"

namespace vs {

// One unit of the lesson (50 pixels of the frame) is 1 cm on a worksheet, so a pupil can
// measure a translation with a ruler: a pixel is 0.2 mm, the millimetre paper's coarse lines
// are 1 cm apart and its fine lines, 10 pixels apart, 2 mm.
inline constexpr double MillimetresPerUnit = 10.0;
inline constexpr double MillimetresPerPixel = MillimetresPerUnit / UnitPx;
inline constexpr double MillimetresPerInch = 25.4;

// A picture for print: 300 dots per inch at true scale.
inline constexpr int PngDotsPerInch = 300;
// The screen's pixels at true scale: 50 pixels to the centimetre.
inline constexpr int ScreenDotsPerInch = 127;

// How many dots of a picture at true scale and `dotsPerInch` one pixel of the frame covers.
inline constexpr double dotsPerPixel(double dotsPerInch) {
    return dotsPerInch * MillimetresPerPixel / MillimetresPerInch;
}

// The size in dots of a drawing of `drawing` frame pixels at true scale and `dotsPerInch`,
// each side rounded up, so that nothing of the drawing is cut off.
BoxSize dotsAtTrueScale(BoxSize drawing, double dotsPerInch);

// A resolution as an image file keeps it (PNG: dots per metre), rounded to whole dots.
int dotsPerMetre(double dotsPerInch);

}  // namespace vs
