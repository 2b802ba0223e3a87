#pragma once

#include "shell/app/intervaltimer.h"
#include "shell/app/tfinter.h"

namespace vs {

// What tests and benchmarks reach behind the window's back: the animation's timer, and a
// frame made to draw its background anew, as after a change of the panel or the switches.
struct WindowProbe {
    static IntervalTimer& animationTimer(TFInter& window) { return *window.m_timer; }
    static void forgetBackground(TFInter& window) { window.m_painter.forget(); }
};

}  // namespace vs
