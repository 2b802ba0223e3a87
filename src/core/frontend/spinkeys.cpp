/*
 * Turns a key press into the spin button half it clicks; command keys are turned away before the
 * key itself is looked at.
 */
#include "core/frontend/spinkeys.h"

namespace vs {

std::optional<SpinHalf> spinKey(const KeyPress& key) {
    if (key.isCommand()) {
        return std::nullopt;
    }
    switch (key.key) {
        case Key::Up:
        case Key::Plus:
            return SpinHalf::Top;
        case Key::Down:
        case Key::Minus:
            return SpinHalf::Bottom;
        default:
            return std::nullopt;
    }
}

}  // namespace vs
