#!/usr/bin/env bash
# Installs what is missing, builds the release preset and measures, in one run and in a real
# window (Xvfb, Qt's xcb platform):
#  - the time from process start until the first frame is on the screen (hyperfine, 3 warm-up
#    runs, then RUNS runs, medians),
#  - the peak resident memory (/usr/bin/time, RUNS runs, medians),
# of the program and of a minimal Qt Widgets window of the same size that paints one line
# (bench/minimalwindow.cpp), and the ratios of the two. For reference, the same minimal window
# that also writes one line of text (so that it loads fonts, as every window with a label
# does), and one that also shows plain Qt widgets of the kinds and number the lesson window
# shows at start (what those controls cost in Qt itself), are measured alongside.
#
# Both programs end on their own right after their first paint has reached the X server when
# VS_EXIT_AFTER_FIRST_FRAME is set (a measuring hook that does nothing otherwise), so a run's
# wall time is its start-up to the first frame, with no waiting or polling from outside.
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
export VS_EXIT_AFTER_FIRST_FRAME=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$bench_xvfb_dir}
work=$bench_xvfb_dir

for binary in "$program" "$minimal"; do
    if ! timeout 60 "$binary" >/dev/null 2>&1; then
        echo "FAIL: $binary did not end by itself after its first frame" >&2
        exit 1
    fi
done

echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the run"
hyperfine --shell=none --warmup 3 --runs "$runs" --export-csv "$work/startup.csv" \
    --command-name program "$program" --command-name "minimal window" "$minimal" \
    --command-name "minimal window with text" "$minimal --text" \
    --command-name "minimal window with controls" "$minimal --controls"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/program.kb"
: >"$work/minimal.kb"
: >"$work/text.kb"
: >"$work/controls.kb"
for _ in $(seq "$runs"); do
    /usr/bin/time -f %M -o "$work/run.kb" "$program" >/dev/null 2>&1
    cat "$work/run.kb" >>"$work/program.kb"
    /usr/bin/time -f %M -o "$work/run.kb" "$minimal" >/dev/null 2>&1
    cat "$work/run.kb" >>"$work/minimal.kb"
    /usr/bin/time -f %M -o "$work/run.kb" "$minimal" --text >/dev/null 2>&1
    cat "$work/run.kb" >>"$work/text.kb"
    /usr/bin/time -f %M -o "$work/run.kb" "$minimal" --controls >/dev/null 2>&1
    cat "$work/run.kb" >>"$work/controls.kb"
done

program_s=$(awk -F, '$1 == "program" { print $4 }' "$work/startup.csv")
minimal_s=$(awk -F, '$1 == "minimal window" { print $4 }' "$work/startup.csv")
text_s=$(awk -F, '$1 == "minimal window with text" { print $4 }' "$work/startup.csv")
program_kb=$(median <"$work/program.kb")
minimal_kb=$(median <"$work/minimal.kb")
text_kb=$(median <"$work/text.kb")
controls_s=$(awk -F, '$1 == "minimal window with controls" { print $4 }' "$work/startup.csv")
controls_kb=$(median <"$work/controls.kb")

echo
echo "== Summary (medians of $runs runs; Xvfb, xcb)"
awk -v p="$program_s" -v m="$minimal_s" -v x="$text_s" -v pk="$program_kb" -v mk="$minimal_kb" \
    -v xk="$text_kb" -v c="$controls_s" -v ck="$controls_kb" 'BEGIN {
    t = p / m; k = pk / mk
    printf "start-up to first frame: program %.1f ms, minimal window %.1f ms, ratio %.2f (target <= 1.2: %s)\n",
        p * 1000, m * 1000, t, t <= 1.2 ? "met" : "NOT MET"
    printf "peak resident memory:    program %.1f MiB, minimal window %.1f MiB, ratio %.2f (target <= 1.2: %s)\n",
        pk / 1024, mk / 1024, k, k <= 1.2 ? "met" : "NOT MET"
    printf "for reference, the minimal window with one line of text: %.1f ms (%.2f x the minimal window; the program %.2f x it), %.1f MiB (%.2f x; the program %.2f x it)\n",
        x * 1000, x / m, p / x, xk / 1024, xk / mk, pk / xk
    printf "for reference, the minimal window with the lesson'"'"'s controls as plain Qt widgets: %.1f ms (%.2f x the minimal window; the program %.2f x it), %.1f MiB (%.2f x; the program %.2f x it)\n",
        c * 1000, c / m, p / c, ck / 1024, ck / mk, pk / ck
}'
echo "== load average $(cut -d' ' -f1-3 /proc/loadavg) after the run"
