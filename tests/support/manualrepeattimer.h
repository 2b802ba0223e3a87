#pragma once

#include <vector>

#include "shell/widgets/spinbutton.h"

namespace vs::test {

// A spin button's repeat timer that fires when the test says: it records every delay it is
// started with, and fire() is the delay's end, however long the test took.
class ManualRepeatTimer final : public SpinRepeatTimer {
public:
    void start(int delayMs) override {
        delays.push_back(delayMs);
        running = true;
    }
    void stop() override { running = false; }

    // The timer's delay has passed (a late firing after a stop, too, if the test asks).
    void fire() {
        running = false;
        Q_EMIT fired();
    }

    std::vector<int> delays;
    bool running = false;
};

}  // namespace vs::test
