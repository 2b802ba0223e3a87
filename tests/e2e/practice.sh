#!/usr/bin/env bash
# Practice in the real program on a private X server (Xvfb) with real clicks and keys
# (xdotool), read through the desktop's accessibility bus (AT-SPI) in a private D-Bus session:
# a figure is built in the lesson, practice is opened from a series' code, one task of each
# kind is solved through the pupil's own actions (a wrong answer first, whose mistake is named
# in words and to a screen reader), and Escape leads back to the lesson, whose drawing shows
# the figure as it was, pixel for pixel.
#
# usage: practice.sh PROGRAM SCREENPIXELS SERIESTASKS
set -euo pipefail

program=${1:?usage: practice.sh PROGRAM SCREENPIXELS SERIESTASKS}
pixels=${2:?usage: practice.sh PROGRAM SCREENPIXELS SERIESTASKS}
seriestasks=${3:?usage: practice.sh PROGRAM SCREENPIXELS SERIESTASKS}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's, which has the AT-SPI bindings
# A mix of whole units whose first four tasks are one of each kind, the image's points with
# room beside them for the wrong answer.
code=442K-XE7

# The session bus and the accessibility bus it starts are private to this run.
# shellcheck source=tests/support/atspisession.sh
source "$here/../support/atspisession.sh"
run_in_accessibility_session "$0" "$@"

# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"
report=${PWD}/practice-failure.png
rm -f "$report"
series=$("$seriestasks" "$code") || fail "the tool gives no tasks for $code"
start_read_program "$program"

# The lesson's figure: three points, the grid switched on (S10 at (976, 2) of the title strip).
paper() { echo "$((left + $1)) $((top + 27 + $2))"; }
for point in "436 236" "586 286" "486 136"; do
    # shellcheck disable=SC2046,SC2086
    xdotool mousemove $(paper $point) sleep 0.05 click 1
done
xdotool mousemove "$((left + 976 + 12))" "$((top + 2 + 12))" sleep 0.05 click 1
"$pixels" settled "$workdir/before.png" "$left" "$((top + 27))" 857 672 10000 ||
    fail "the lesson's drawing did not settle"

"$python" "$here/practice.py" "$window" "$series" || fail "practice through the pupil's actions"

"$pixels" match "$workdir/before.png" "$left" "$((top + 27))" 10000 ||
    fail "back in the lesson, the drawing is not the figure left for practice"
echo "PASS: practice through the pupil's actions, and the lesson's figure as it was"
