#!/usr/bin/env bash
# The real program in a real X server (Xvfb, Qt's xcb platform), driven with real input events
# (xdotool): three points clicked onto the paper, one dragged, the horizontal slider nudged by a
# click on the upper half of its spin button and back by one on the lower half. Every step is
# checked on the screen's pixels.
#
# usage: pointsandslider.sh PROGRAM SCREENPIXELS
set -euo pipefail

program=${1:?usage: pointsandslider.sh PROGRAM SCREENPIXELS}
pixels=${2:?usage: pointsandslider.sh PROGRAM SCREENPIXELS}
# Generous: under the sanitizers the program starts and draws several times slower.
startup_seconds=60
pixel_timeout_ms=10000

report=${PWD}/pointsandslider-failure.png
rm -f "$report"
# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"

program_alive() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program has ended (exit status: $(
        wait "$program_pid"
        echo $?
    ))"
}

require_tools Xvfb xdotool
start_xvfb
start_program "$program" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
find_lesson_window "$startup_seconds"

# The paint box lies at client (0, 27), below the title strip; the spin button s13 at (140, 18)
# of its group, which starts at (857, 27 + 8) of the client area, and is 20 x 20.
paper() { echo "$((left + $1)) $((top + 27 + $2))"; }
s13_upper=("$((left + 857 + 140 + 10))" "$((top + 27 + 8 + 18 + 4))")
s13_lower=("$((left + 857 + 140 + 10))" "$((top + 27 + 8 + 18 + 15))")

red=FF0000
blue=0000FF
black=000000

# expect[-not] PAPER_X PAPER_Y COLOUR WHAT
expect() {
    local at
    at=$(paper "$1" "$2")
    # shellcheck disable=SC2086
    "$pixels" expect $at "$3" "$pixel_timeout_ms" || fail "$4"
}
expect_not() {
    local at
    at=$(paper "$1" "$2")
    # shellcheck disable=SC2086
    "$pixels" expect-not $at "$3" "$pixel_timeout_ms" || fail "$4"
}
click_paper() {
    # shellcheck disable=SC2046
    xdotool mousemove $(paper "$1" "$2") sleep 0.05 click 1
}

# The first frame: the x axis runs along row 336 of the paper.
expect 100 336 "$black" "the first frame shows no x axis at row 336"

# --- three points, each a red marker where it was clicked ---
click_paper 500 200
expect 500 200 "$red" "no red marker for A at (500, 200)"
click_paper 600 200
expect 600 200 "$red" "no red marker for B at (600, 200)"
click_paper 650 300
expect 650 300 "$red" "no red marker for C at (650, 300)"
program_alive

# --- drag C to (600, 400): B and C then stand on one column ---
# shellcheck disable=SC2046
xdotool mousemove $(paper 650 300) sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove $(paper 630 340) sleep 0.1 mousemove $(paper 600 400) sleep 0.1 mouseup 1
expect 600 400 "$red" "C was not dragged to (600, 400)"
expect_not 650 300 "$red" "a red marker is left at C's old place (650, 300)"
expect 600 300 "$black" "no black edge from B to C along column 600"
expect_not 601 300 "$blue" "the image edge B'C' shows before any translation"

# --- one step of the horizontal slider: the image moves one pixel to the right ---
xdotool mousemove "${s13_upper[@]}" sleep 0.05 click 1
expect 601 300 "$blue" "after the upper half of s13, no blue image edge at column 601"
expect 600 300 "$black" "the black edge B-C moved with the slider"
expect 600 400 "$red" "the point C moved with the slider"

# --- and one step back on the lower half ---
xdotool mousemove "${s13_lower[@]}" sleep 0.05 click 1
expect_not 601 300 "$blue" "after the lower half of s13, the image edge is still at column 601"
program_alive

echo "PASS: points clicked and dragged, slider nudged both ways (display $DISPLAY)"
