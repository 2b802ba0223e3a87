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
title="Affine Bewegung: Verschiebung"
# Generous: under the sanitizers the program starts and draws several times slower.
startup_seconds=60
pixel_timeout_ms=10000

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

workdir=$(mktemp -d)
report=${PWD}/pointsandslider-failure.png
rm -f "$report"
xvfb_pid=""
program_pid=""

cleanup() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
        { wait "$program_pid"; } 2>/dev/null || true
    fi
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        { wait "$xvfb_pid"; } 2>/dev/null || true
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" ]] && "$pixels" save "$report" 2>/dev/null; then
        echo "screen at the failure: $report" >&2
    fi
    if [[ -s "$workdir/program.log" ]]; then
        echo "--- program output ---" >&2
        cat "$workdir/program.log" >&2
    fi
    exit 1
}

program_alive() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program has ended (exit status: $(
        wait "$program_pid"
        echo $?
    ))"
}

# --- a private X server on a free display; it reports the number once it is ready ---
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [[ -s "$workdir/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || {
        cat "$workdir/xvfb.log" >&2
        fail "Xvfb did not start"
    }
    sleep 0.1
done
[[ -s "$workdir/display" ]] || fail "Xvfb reported no display within 10 s"
export DISPLAY=":$(head -n 1 "$workdir/display")"

# --- the program ---
mkdir -m 700 "$workdir/runtime"
XDG_RUNTIME_DIR="$workdir/runtime" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

# Its main window: the one of the designed client size (Qt keeps a 1 x 1 helper window of the
# same name). Without a window manager it stays where the program put it.
window=""
for ((i = 0; i < startup_seconds * 10; i++)); do
    program_alive
    for id in $(xdotool search --name "^${title}\$" 2>/dev/null); do
        if eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" &&
            [[ "${WIDTH:-}" == 1032 && "${HEIGHT:-}" == 701 ]]; then
            window=$id
            left=$X
            top=$Y
            break
        fi
    done
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || fail "no window \"$title\" of 1032 x 701 within $startup_seconds s"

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
