#pragma once

namespace vs {

// The repeat of a held spin button or spin-edit arrow. The press clicks at once; held, the
// button clicks again after FirstDelayMs and then every IntervalMs, but only while the pointer
// is over the pressed half (off it the repeat waits, and goes on when the pointer comes back).
// Letting go, or the button going away, ends it. The front end's timer fires after each delay
// it is given; the rule says whether that firing clicks and when to fire next.
class SpinRepeat {
public:
    static constexpr int FirstDelayMs = 400;
    static constexpr int IntervalMs = 100;

    struct Step {
        bool click = false;
        int nextDelayMs = 0;  // 0: the timer stops
    };

    // The press on a half: it clicks, and the timer is to fire after the first delay.
    Step press();
    // The timer fired.
    Step fire(bool pointerOverPressedHalf);
    void release() { m_held = false; }
    bool isHeld() const { return m_held; }

private:
    bool m_held = false;
};

}  // namespace vs
