#pragma once

#include <span>

#include "core/controls/controlmodel.h"
#include "core/frontend/docklayout.h"
#include "core/frontend/screenarrangement.h"

namespace vs {

// On a title strip narrower than designed, "Üben" narrows to this width ("Zur Lektion" still
// fits), so that the title keeps its room between it and the view switches.
inline constexpr int NarrowPracticeButtonWidth = 80;
// A front end's own button in the strip (the browser's worksheet button on a finger screen):
// a square of this size, this far from its neighbours.
inline constexpr int OwnTitleButtonSize = 24;
inline constexpr int TitleStripGap = 4;

// The title strip as an arrangement stands it, in the strip's pixels: where the title (the
// strip's caption) is centred, from `captionLeft` up to `captionRight` (exclusive), and where
// a front end's own button stands, right of the practice button. A strip as wide as designed
// or wider centres the title on its whole width, as designed; a narrower one centres it
// between what stands at the strip's left (the practice button, and the own button on a
// finger screen) and what stands at its right (the view switches). A title wider than its
// room is cut at the room's right edge.
struct TitleStripRoom {
    int captionLeft = 0;
    int captionRight = 0;
    int ownButtonLeft = 0;
    friend bool operator==(const TitleStripRoom&, const TitleStripRoom&) = default;
};

// Whether a control of the title strip keeps its distance to the strip's right end on a strip
// narrower than designed (the view switches), rather than its place from the left end: those
// designed in the strip's right half.
bool keepsToStripEnd(const ControlModel& model, int control);

// `boxes` as layOutArranged gave them for `arrangement`.
TitleStripRoom titleStripRoom(const ControlModel& model, const ScreenArrangement& arrangement,
                              std::span<const ControlBox> boxes);

}  // namespace vs
