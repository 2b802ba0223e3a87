#!/usr/bin/env bash
# Installs what is missing, builds the release preset and measures the drawing path:
#  1. the Google Benchmark suite (offscreen): full frames in the real window at the designed
#     panel size (857 x 672) and at 1920 x 1080, their floor (filling the bitmap white and
#     copying it to a paint box), each aid alone, the figure alone, the table refresh, the hit
#     test and the number texts; 10 repetitions, medians, then a summary of every full frame
#     as a multiple of its floor and the speed targets;
#  2. the animation's pace in a real window (Xvfb, xcb): steps per second at delay 1 ms and
#     step width 1, with the table hidden and shown.
# Options go to Google Benchmark, for example: scripts/bench.sh --benchmark_filter=frame
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vs_bench animationpace

echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the run"
build/release/bench/vs_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    "$@"

echo
echo "== Animation pace in a real window (Xvfb, xcb)"
# shellcheck source=scripts/bench-xvfb.sh
source scripts/bench-xvfb.sh
build/release/bench/animationpace 3
echo "== load average $(cut -d' ' -f1-3 /proc/loadavg) after the run"
