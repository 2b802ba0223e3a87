#pragma once

#include <cstdint>

#include "core/frontend/keypress.h"

namespace vs {

// What a key asks of practice.
enum class PracticeKeyAction : std::uint8_t {
    Pass,         // not practice's: the control's or the platform's
    Toggle,       // open practice, or lead back to the lesson
    Leave,        // lead back to the lesson
    PlacePoint,   // place the next point of the answer
    MovePoint,    // move the selected point by (across, up) steps of the task's grid
    SelectPoint,  // select the next point (or, not `forward`, the previous one)
};

struct PracticeKeyStep {
    PracticeKeyAction action = PracticeKeyAction::Pass;
    int across = 0;
    int up = 0;
    bool forward = true;
};

// A key anywhere in the window, before the control with the focus sees it: Ctrl+U opens practice
// and leads back to the lesson. Every other key goes on to the controls.
PracticeKeyStep windowKey(const KeyPress& key);

// A key that the control with the focus left alone: Escape leads back to the lesson while the
// pupil practises.
PracticeKeyStep unusedKey(const KeyPress& key, bool practising);

// A key on the paper while the pupil practises: Enter places the next point of the answer, the
// arrows move the selected point one step of the task's grid, Page Down and Page Up select the
// next and the previous point. In the lesson, and with Ctrl, Alt or the meta key held, no key is
// practice's.
PracticeKeyStep paperKey(const KeyPress& key, bool practising);

}  // namespace vs
