/*
 * Maps keys to practice steps without keeping state; the three functions serve successive stages
 * of a key's way through the window, and an empty step is a Pass that leaves the key to others.
 */
#include "core/frontend/practicekeys.h"

namespace vs {

PracticeKeyStep windowKey(const KeyPress& key) {
    if (key.key == Key::U && key.control && !key.alt && !key.meta && !key.shift) {
        return {PracticeKeyAction::Toggle};
    }
    return {};
}

PracticeKeyStep unusedKey(const KeyPress& key, bool practising) {
    if (practising && key.key == Key::Escape && !key.isCommand() && !key.shift) {
        return {PracticeKeyAction::Leave};
    }
    return {};
}

PracticeKeyStep paperKey(const KeyPress& key, bool practising) {
    // Shift is not tested here, unlike in the two functions above, so Shift+Left still moves the
    // point.
    if (!practising || key.isCommand()) {
        return {};
    }
    switch (key.key) {
        case Key::Enter:
            return {PracticeKeyAction::PlacePoint};
        case Key::Left:
            return {PracticeKeyAction::MovePoint, -1, 0};
        case Key::Right:
            return {PracticeKeyAction::MovePoint, 1, 0};
        case Key::Up:
            // Up counts positive: the Up key gives (0, 1), Down (0, -1).
            return {PracticeKeyAction::MovePoint, 0, 1};
        case Key::Down:
            return {PracticeKeyAction::MovePoint, 0, -1};
        case Key::PageDown:
            return {PracticeKeyAction::SelectPoint, 0, 0, true};
        case Key::PageUp:
            return {PracticeKeyAction::SelectPoint, 0, 0, false};
        default:
            return {};
    }
}

}  // namespace vs
