#pragma once

#include <span>

#include "core/controls/controlmodel.h"
#include "core/frontend/screenarrangement.h"
#include "core/scene/framegeometry.h"

namespace vs {

// A control's place and size in pixels, relative to its parent's client area.
struct ControlBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ControlBox&, const ControlBox&) = default;
};

// The window's dock layout, on the states of the control model. A panel's docked children take
// their room from its client area in the order top, bottom, left, right (each kind in the
// order of the inventory), each no larger than the room left, the top and bottom ones at their
// height, the left and right ones at their width; a fill child takes what they leave; a hidden
// child takes no room and has an empty box. A control that is not docked stands at its own
// place and size. The lesson's changes of a group's height or a panel's visibility thus move
// everything beside them. Nothing here allocates: a front end lays out on every change.

// The box of `control` in its parent's client area of `area` pixels.
ControlBox dockedBox(const ControlModel& model, int control, BoxSize area);

// Every control's box, for a window client area of `client` pixels, into `boxes` (one per
// control of the model, in inventory order; extra boxes are left alone). A root stands at its
// own place with the client area's size.
void layOutWindow(const ControlModel& model, BoxSize client, std::span<ControlBox> boxes);

// The same for the window as `arrangement` stands it on a screen (screenarrangement.h): the
// root at the arrangement's client size; the control column docked to the bottom at the
// arrangement's height when it stands below the drawing, else to the right at its width;
// finger-sized controls at their boxes and their groups grown (fingerplaces.h). On a title
// strip narrower than designed, what stands in its right half keeps its distance to the
// strip's right edge. The designed arrangement gives the designed layout above.
void layOutArranged(const ControlModel& model, const ScreenArrangement& arrangement,
                    std::span<ControlBox> boxes);

// The room the visible docked children of `parent` take across their edges: the heights of the
// top and bottom ones, the widths of the left and right ones.
BoxSize dockedExtent(const ControlModel& model, int parent);

// Whether a box reaches past the top or the bottom of its parent's client area of
// `parentHeight` pixels: part of it cannot be seen, so it takes no focus and a screen reader
// need not read it until the parent is tall enough.
bool isCutOff(const ControlBox& box, int parentHeight);

}  // namespace vs
