#pragma once

#include "core/controls/controlmodel.h"
#include "core/frontend/docklayout.h"

namespace vs {

// The window's small controls at a finger's size, for a touch screen. The designed spin
// buttons and spin edits have arrows about ten pixels high, too small for a finger:
// - a spin button beside a slider becomes two halves of FingerSize side by side (the lower
//   half at the left, the upper at the right), within the slider's row;
// - a spin edit gets an arrow of FingerSize above its number and one below it, in its
//   designed column, so the caption under the spin edits still names each;
// - a group that holds a spin edit grows by the two arrows, and what stands below the spin
//   edit in it moves down by as much.
// Every other control keeps its designed place and size.

// A finger's target in CSS pixels.
inline constexpr int FingerSize = 40;

// The column's width beside the drawing with finger-sized controls: a spin button's halves
// reach 228 pixels into a slider's row.
inline constexpr int FingerColumnWidth = 240;

// The box of `control`, which stands at its own place in its parent, finger-sized.
ControlBox fingerBox(const ControlModel& model, int control);

// How many pixels taller `panel` is with its controls finger-sized.
int fingerGrowth(const ControlModel& model, int panel);

}  // namespace vs
