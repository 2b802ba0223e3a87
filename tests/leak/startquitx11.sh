#!/usr/bin/env bash
# The real program's start and quit under LeakSanitizer, on a real X server (Xvfb, Qt's xcb
# platform): started as a user starts it, closed after its first frame by the message a window
# manager's close button sends. The program must end by itself with status 0, and
# LeakSanitizer must report nothing beyond the suppressed noise of the system's libraries.
#
# usage: startquitx11.sh PROGRAM SCREENPIXELS CLOSEWINDOW SUPPRESSIONS
set -euo pipefail

program=${1:?usage: startquitx11.sh PROGRAM SCREENPIXELS CLOSEWINDOW SUPPRESSIONS}
pixels=${2:?}
closewindow=${3:?}
suppressions=${4:?}
title="Affine Bewegung: Verschiebung"
startup_seconds=60  # generous: under the sanitizers the program starts several times slower

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    }
done

workdir=$(mktemp -d)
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
    if [[ -s "$workdir/program.log" ]]; then
        echo "--- program output ---" >&2
        cat "$workdir/program.log" >&2
    fi
    exit 1
}

# --- a private X server on a free display; it reports the number once it is ready. Its root
# window is white, so a black pixel can only come from the program's frame. ---
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -wr -nolisten tcp -noreset \
    3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [[ -s "$workdir/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    sleep 0.1
done
[[ -s "$workdir/display" ]] || fail "Xvfb reported no display within 10 s"
export DISPLAY=":$(head -n 1 "$workdir/display")"

# --- the program, with LeakSanitizer on ---
mkdir -m 700 "$workdir/runtime"
XDG_RUNTIME_DIR="$workdir/runtime" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS="detect_leaks=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
    "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

# Its main window once it is mapped: the one of the designed client size (Qt keeps a 1 x 1
# helper window of the same name). Without a window manager it stays where the program put it.
# A close that came before the window is shown would find nothing to close.
window=""
for ((i = 0; i < startup_seconds * 10; i++)); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window showed"
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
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

# The first frame: the x axis runs along row 336 of the paper, which starts 27 pixels down.
for x in 100 101; do
    "$pixels" expect "$((left + x))" "$((top + 27 + 336))" 000000 30000 ||
        fail "the first frame did not show"
done

# A close message that arrives within moments of the first frame is now and then not acted
# upon (about once in fifteen runs under the sanitizers on a loaded machine); as a user would
# click the close button again, the message is repeated every 10 s, three times at most.
status=""
for attempt in 1 2 3; do
    "$closewindow" "$window" || fail "could not send the close message"
    for ((i = 0; i < 100; i++)); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            status=0
            wait "$program_pid" || status=$?
            program_pid=""
            break 2
        fi
        sleep 0.1
    done
    echo "no end within 10 s of close message $attempt" >&2
done
[[ -n "$status" ]] || fail "the program did not end after three close messages"
if grep -q "LeakSanitizer" "$workdir/program.log"; then
    fail "LeakSanitizer reports leaks (exit status $status)"
fi
[[ "$status" == 0 ]] || fail "the program ended with status $status"
echo "PASS: started, drew its first frame, closed and ended without a leak (display $DISPLAY)"
