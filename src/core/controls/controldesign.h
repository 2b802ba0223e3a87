#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/scene/colour.h"

namespace vs {

enum class ControlKind : std::uint8_t {
    Panel,
    Label,
    TrackBar,
    SpinButton,
    SpinEdit,
    CheckBox,
    RadioButton,
    Button,
    SpeedButton,
    Edit,
    Memo,
    ListBox,
    ComboBox,
    StringGrid,
    Image,
    PaintBox,
};

// The edge of its parent a control is docked to. Docked controls take their room in the
// order top, bottom, left, right (each kind in the order of the inventory); a fill control
// takes what they leave; a hidden control takes no room.
enum class Dock : std::uint8_t { None, Top, Bottom, Left, Right, Fill };

// The speed buttons' pictures.
enum class Glyph : std::uint8_t { None, MillimetrePaper, Grid, Axes };

// One named control of the window as designed: where it stands, how it looks and what it
// holds before the lesson script runs. Positions are relative to the parent's client area,
// in pixels at 96 dpi. Font sizes are character heights in pixels; 0 takes the parent's.
struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Panel;
    std::string_view parent;  // empty: the window's client area
    Dock dock = Dock::None;
    int left = 0;
    int top = 0;
    int width = 0;  // for a docked control only the size across its edge counts
    int height = 0;
    std::string_view caption = {};
    bool visible = true;
    int fontPx = 0;
    bool bold = false;
    bool italic = false;
    Colour fontColour = clBlack;
    Colour colour = clPanelGrey;  // background of panels, edit fields and spin edits
    bool autoSize = false;        // a label that sizes itself to its caption
    bool captionLeft = false;     // a panel caption at the left instead of centred
    bool tabStop = true;
    // track bars: range and position; spin edits: range and value
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    Glyph glyph = Glyph::None;
    std::span<const std::string_view> items = {};
};

// Every track bar of the window steps by 5 on the page keys and has an 18-pixel thumb.
inline constexpr int TrackBarPageSize = 5;
inline constexpr int TrackBarThumbLength = 18;

}  // namespace vs
