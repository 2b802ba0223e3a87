#!/usr/bin/env bash
# A figure kept as a file, with the real program in a real X server (Xvfb) and real keys
# (xdotool): three points and a nudged slider, saved through Ctrl+S as the file type "Figur";
# the program is closed and started again with the file as its argument, and the drawing shows
# the same pixels. A file that is no figure starts the plain lesson with a message.
#
# usage: figurefile.sh PROGRAM SCREENPIXELS
set -euo pipefail

program=${1:?usage: figurefile.sh PROGRAM SCREENPIXELS}
pixels=${2:?usage: figurefile.sh PROGRAM SCREENPIXELS}
# Generous: under the sanitizers the program starts and draws several times slower.
startup_seconds=60
pixel_timeout_ms=10000
match_timeout_ms=20000

report=${PWD}/figurefile-failure.png
rm -f "$report"
# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"

# The program's settings (the recent figures) and its folders in the scratch folder, never the
# user's.
environment=(ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" HOME="$workdir/home"
    XDG_CONFIG_HOME="$workdir/config" XDG_DATA_HOME="$workdir/data")
mkdir -p "$workdir/home" "$workdir/figuren"
figure="$workdir/figuren/haus.figur.json"

# wait_for_window TITLE SECONDS: the id of a visible window of that name other than the lesson's
# (and other than Qt's 1 x 1 helper windows).
wait_for_window() {
    local i id
    for ((i = 0; i < $2 * 10; i++)); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [[ "$id" == "${window:-}" ]] && continue
            if eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" &&
                ((${WIDTH:-0} > 100 && ${HEIGHT:-0} > 50)); then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

wait_for_file() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [[ -s "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

require_tools Xvfb xdotool
start_xvfb
start_program "$program" "${environment[@]}"
find_lesson_window "$startup_seconds"

# The paint box lies at client (0, 27), below the title strip, 857 x 672; the spin button s13
# of the horizontal slider at (857 + 140, 27 + 8 + 18) of the client area.
paper() { echo "$((left + $1)) $((top + 27 + $2))"; }
click_paper() {
    # shellcheck disable=SC2046
    xdotool mousemove $(paper "$1" "$2") sleep 0.05 click 1
}
"$pixels" expect $(paper 100 336) 000000 "$pixel_timeout_ms" || fail "no first frame"
click_paper 500 200
click_paper 600 250
click_paper 560 380
"$pixels" expect $(paper 560 380) FF0000 "$pixel_timeout_ms" || fail "the third point is missing"
for _ in 1 2 3; do
    xdotool mousemove "$((left + 857 + 140 + 10))" "$((top + 27 + 8 + 18 + 4))" sleep 0.05 click 1
done
# Three steps of 0.02 units: the image three pixels to the right, which the drawing after the
# restart must show as well.
# The mouse away from the paper, so that nothing under it changes the drawing.
xdotool mousemove "$((left + 1020))" "$((top + 690))"
"$pixels" settled "$workdir/drawing.png" "$left" "$((top + 27))" 857 672 20000 ||
    fail "the drawing did not settle"

# --- Ctrl+S: the file type "Figur" (the last), a name, Enter ---
xdotool key ctrl+s
dialog=$(wait_for_window "Bild speichern" "$startup_seconds") || fail "Ctrl+S showed no save dialog"
sleep_until_focus() {
    local i
    for ((i = 0; i < 100; i++)); do
        [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$dialog" ]] && return 0
        xdotool windowfocus "$dialog" 2>/dev/null || true
        sleep 0.1
    done
    return 1
}
sleep_until_focus || fail "the save dialog has no focus"
# The file name has the focus; Tab goes on to the file type, End picks the last, "Figur", and
# Shift+Tab goes back to the name.
xdotool key --delay 100 Tab End
xdotool key --delay 100 shift+Tab ctrl+a
xdotool type --delay 20 "$workdir/figuren/haus"
xdotool key Return
wait_for_file "$figure" 20 || fail "no figure file $figure; the folder holds: $(ls "$workdir/figuren")"
grep -q '"format": "verschiebung-figur"' "$figure" || fail "no figure in $figure: $(cat "$figure")"

# --- closed, and started with the file: the same drawing ---
stop_program
start_program "$program" "${environment[@]}" -- "$figure"
find_lesson_window "$startup_seconds"
"$pixels" match "$workdir/drawing.png" "$left" "$((top + 27))" "$match_timeout_ms" ||
    fail "started with $figure, the drawing is not the saved one"
wait_for_window "Affine Bewegung: Verschiebung" 1 >/dev/null &&
    fail "a message showed for a good figure"
stop_program

# --- a file that is no figure: the plain lesson, and a message ---
echo "kein JSON" >"$workdir/figuren/kaputt.figur.json"
start_program "$program" "${environment[@]}" -- "$workdir/figuren/kaputt.figur.json"
find_lesson_window "$startup_seconds"
wait_for_window "Affine Bewegung: Verschiebung" "$startup_seconds" >/dev/null ||
    fail "no message for a file that is no figure"
"$pixels" expect $(paper 100 336) 000000 "$pixel_timeout_ms" || fail "no plain first frame"
"$pixels" expect-not $(paper 560 380) FF0000 "$pixel_timeout_ms" ||
    fail "a point shows although the figure was refused"
stop_program

echo "PASS: a figure saved with Ctrl+S reopens from the command line with the same drawing"
