#pragma once

#include <QIcon>
#include <QPixmap>

namespace vs {

// The pictures of the view switches and the application icon, drawn at run time. The glyphs'
// ground (white on the first two, clSilver on the axes) is transparent.

// 17 x 17: fine olive lines every 3 pixels, the millimetre paper switch.
QPixmap millimetrePaperGlyph();
// 17 x 17: a black grid of three by three lines, the dotted grid switch.
QPixmap gridGlyph();
// 20 x 20: black axes with arrow heads up and right and a blue sine-like curve through the
// origin, the axes switch.
QPixmap axesGlyph();
// An orange three-dimensional eight-pointed star on a transparent ground, in the sizes 16, 24,
// 32, 48, 64, 128 and 256.
QIcon applicationIcon();

}  // namespace vs
