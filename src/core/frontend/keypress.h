#pragma once

#include <cstdint>

namespace vs {

// The keys the controls' rules tell apart, whatever the platform calls them. A front end maps
// its key event onto a KeyPress and does what the control's rule answers.
enum class Key : std::uint8_t {
    Other,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Tab,  // Shift+Tab is Tab with shift
    Enter,
    Escape,
    F2,
    Plus,
    Minus,
    U,  // the letter: with Ctrl the shortcut of practice ("Üben")
};

struct KeyPress {
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;  // the Windows or Command key
    // The key types a character ('+' and '-' included) when no command modifier is held.
    bool printable = false;

    // Ctrl, Alt or the meta key: a shortcut rather than a key for the control.
    bool isCommand() const { return control || alt || meta; }
};

}  // namespace vs
