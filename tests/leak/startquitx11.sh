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
startup_seconds=60  # generous: under the sanitizers the program starts several times slower
close_seconds=60    # and ends slower, LeakSanitizer's search included

# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"

# A private X server whose root window is white, so a black pixel can only come from the
# program's frame; the program with LeakSanitizer on.
require_tools Xvfb xdotool
start_xvfb -wr
start_program "$program" ASAN_OPTIONS="detect_leaks=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
# A close that came before the window is shown would find nothing to close.
find_lesson_window "$startup_seconds"

# The first frame: the x axis runs along row 336 of the paper, which starts 27 pixels down.
for x in 100 101; do
    "$pixels" expect "$((left + x))" "$((top + 27 + 336))" 000000 30000 ||
        fail "the first frame did not show"
done

# One close message, as one click on the close button; the program must end by itself.
"$closewindow" "$window" || fail "could not send the close message"
status=""
for ((i = 0; i < close_seconds * 10; i++)); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        status=0
        wait "$program_pid" || status=$?
        program_pid=""
        break
    fi
    sleep 0.1
done
[[ -n "$status" ]] || fail "the program did not end within $close_seconds s of the close message"
if grep -q "LeakSanitizer" "$workdir/program.log"; then
    fail "LeakSanitizer reports leaks (exit status $status)"
fi
[[ "$status" == 0 ]] || fail "the program ended with status $status"
echo "PASS: started, drew its first frame, closed and ended without a leak (display $DISPLAY)"
