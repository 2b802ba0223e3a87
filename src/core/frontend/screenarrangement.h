#pragma once

#include <cstdint>

#include "core/controls/controlmodel.h"
#include "core/scene/framegeometry.h"

namespace vs {

// What the pupil points with: a mouse (a touch pad, a pen), or fingers on a touch screen, which
// need larger targets than the designed window's small arrows.
enum class Pointer : std::uint8_t { Mouse, Finger };

// Where the control column stands: beside the drawing at its right, as designed, or below it
// across the window's width, where the screen is too narrow for the two side by side.
enum class ColumnPlace : std::uint8_t { Beside, Below };

// How the window stands on a screen: its client area (the screen's, larger where the lesson
// needs more room, which the browser then scrolls), where the control column stands and its
// extent across its edge (its width beside the drawing, its height below it), and whether the
// small controls have a finger's size (fingerplaces.h). The desktop's window always has the
// designed arrangement.
struct ScreenArrangement {
    BoxSize client;
    ColumnPlace column = ColumnPlace::Beside;
    int columnExtent = 0;
    bool fingerSized = false;
    // Practice's column in the control column's place: at the same extent beside the drawing;
    // below it, as high as all of practice's groups (those of every kind of task) and its
    // feedback need (the drawing keeps its size, the window grows while the pupil practises).
    int practiceExtent = 0;
    friend bool operator==(const ScreenArrangement&, const ScreenArrangement&) = default;
};

// The narrowest client area a screen gets: a small phone held upright. A narrower screen
// scrolls the window sideways.
inline constexpr int MinimumClientWidth = 320;
// The lowest drawing below the column's place: about two units either side of the x axis. A
// screen too low for it and the column below scrolls.
inline constexpr int MinimumDrawingHeight = 240;
// The description's room in the column besides its groups: its caption and about eight lines.
inline constexpr int DescriptionRoom = 128;
// The feedback's room in practice's column besides its groups: its caption and about five
// lines, so that a mistake named shows on any screen.
inline constexpr int FeedbackRoom = 96;

// The designed arrangement for a window client area of `client` pixels: the column beside the
// drawing at its width in the model, the controls at their designed sizes.
ScreenArrangement designedArrangement(const ControlModel& model, BoxSize client);

// The arrangement for a browser window whose client area is `screen` CSS pixels:
// - as wide as designed or wider: the column beside the drawing, the window at least its
//   designed size, as the desktop's window stands designed or maximized;
// - narrower: the window takes the screen's width. The column stays beside the drawing while
//   the drawing beside it is at least as wide as it is high (a screen held sideways); else it
//   goes below the drawing, which then takes the window's width and the screen's height that
//   the title strip and the column leave. Either way the window is at least as high as the
//   column's groups and the description need; beside the drawing also as high as practice's
//   column needs with its feedback, so that the drawing keeps its size on the way to practice;
//   below it the window grows by what practice's column needs more while it shows.
// With fingers, the small controls are finger-sized and the column beside the drawing is as
// wide as they need. Only the lesson's control model is read: what shows of the column.
ScreenArrangement arrangeForScreen(const ControlModel& model, BoxSize screen, Pointer pointer);

}  // namespace vs
