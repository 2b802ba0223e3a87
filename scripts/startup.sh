#!/usr/bin/env bash
# Installs what is missing, builds the release preset and measures, in one run and in a real
# window (Xvfb, Qt's xcb platform):
#  - the time from process start until the first frame is on the screen,
#  - the peak resident memory once the window stands,
# of the program and of a minimal Qt Widgets window of the same size that paints one line
# (bench/minimalwindow.cpp), and the ratios of the two. For reference, the same minimal window
# that also writes one line of text (so that it loads fonts, as every window with a label
# does), and one that also shows plain Qt widgets of the kinds and number the lesson window
# shows at start (what those controls cost in Qt itself), are measured alongside.
#
# Each of RUNS rounds (after 3 to warm up) starts every program in turn, so that the machine's
# load falls on all alike (bench/startuptimes.py); the figures are medians over the rounds.
#
# Both programs end on their own right after their first paint has reached the X server when
# VS_EXIT_AFTER_FIRST_FRAME is set (a measuring hook that does nothing otherwise), so a run's
# wall time is its start-up to the first frame, with no waiting or polling from outside. For
# the memory they end 200 ms later instead (VS_EXIT_AFTER_FIRST_FRAME=settled), after the work
# that follows the first frame (the hidden table built, the kept background drawn, the icon).
#
# usage: scripts/startup.sh [RUNS]    (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target verschiebung minimalwindow

program=build/release/src/shell/verschiebung
minimal=build/release/bench/minimalwindow
# shellcheck source=scripts/bench-xvfb.sh
source scripts/bench-xvfb.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$bench_xvfb_dir}

echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the run"
python3 bench/startuptimes.py "$runs" "program=$program" "minimal window=$minimal" \
    "minimal window with text=$minimal --text" \
    "minimal window with the lesson's controls as plain Qt widgets=$minimal --controls"
echo "== load average $(cut -d' ' -f1-3 /proc/loadavg) after the run"
