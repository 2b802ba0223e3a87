#!/usr/bin/env bash
# The program's language, chosen on its command line and never by the machine: the real
# program answers --help and --version on the terminal without a display, refuses what it does
# not know, and on a real X server (Xvfb) shows exactly the same window, pixel for pixel, with
# no locale, under an English locale and with --language=de; with --language=en its drawing is
# the same as the German one's, under an English title.
#
# usage: language.sh PROGRAM SCREENPIXELS
set -euo pipefail

program=${1:?usage: language.sh PROGRAM SCREENPIXELS}
pixels=${2:?usage: language.sh PROGRAM SCREENPIXELS}
# Generous: under the sanitizers the program starts and draws several times slower.
startup_seconds=60
match_timeout_ms=20000

# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"

# answer EXPECTED_STATUS ARGUMENT...: runs the program without any display or platform (and
# in the environment `locale` names) and keeps what it wrote in $workdir/out and $workdir/err.
locale=()
answer() {
    local expected=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${locale[@]}" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
        "$program" "$@" >"$workdir/out" 2>"$workdir/err" || status=$?
    [[ "$status" == "$expected" ]] ||
        fail "'$*' ended with $status, not $expected; it wrote: $(cat "$workdir/out" "$workdir/err")"
}
has() { grep -qF -- "$2" "$workdir/$1" || fail "no '$2' in the $1 of '${*:3}': $(cat "$workdir/$1")"; }
silent() { [[ ! -s "$workdir/$1" ]] || fail "'${*:2}' wrote to its $1: $(cat "$workdir/$1")"; }

answer 0 --help
has out "--language=<Sprache>" --help
has out "de (Deutsch), en (English)" --help
has out "-platform" --help
silent err --help
answer 0 --language=en --help
has out "Usage: verschiebung [options]" --language=en --help
answer 0 -h --language de
has out "Aufruf: verschiebung [Optionen]" -h --language de
locale=(LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en)
answer 0 --help
has out "Aufruf: verschiebung [Optionen]" --help under an English locale
locale=()
answer 0 --version
grep -qxE 'verschiebung [0-9]+\.[0-9]+\.[0-9]+' "$workdir/out" ||
    fail "--version wrote: $(cat "$workdir/out")"
silent err --version
answer 2 --colour
has err "„--colour“" --colour
silent out --colour
answer 2 --language=fr
has err "„fr“" --language=fr
answer 2 --language=en --colour
has err "“--colour”" --language=en --colour
answer 2 --language
# One figure to start with is taken; a second argument is refused.
answer 2 haus.figur.json blatt.png
has err "„blatt.png“" haus.figur.json blatt.png
silent out haus.figur.json blatt.png
echo "the command line: answers without a display and refusals checked"

require_tools Xvfb xdotool
start_xvfb
sanitizer=ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# The window as it has always been: no locale chosen.
start_program "$program" "$sanitizer" LANG=C.UTF-8 LC_ALL= LANGUAGE=
find_lesson_window "$startup_seconds"
"$pixels" settled "$workdir/german.png" "$left" "$top" 1032 701 60000 ||
    fail "the German window did not settle"
stop_program

for run in "LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en_US:en --" "LANG=C.UTF-8 -- --language=de"; do
    read -ra settings <<<"$run"
    start_program "$program" "$sanitizer" "${settings[@]}"
    find_lesson_window "$startup_seconds"
    "$pixels" match "$workdir/german.png" "$left" "$top" "$match_timeout_ms" ||
        fail "the window with $run is not the German window"
    stop_program
    echo "with $run: the same window, pixel for pixel"
done

# English: its own title, the same drawing (the paint box at (0, 27), 857 x 672).
start_program "$program" "$sanitizer" LANG=C.UTF-8 -- --language=en
find_lesson_window "$startup_seconds" "Affine Motion: Translation"
"$pixels" match "$workdir/german.png" "$left" "$top" "$match_timeout_ms" 0 27 857 672 ||
    fail "the English window's drawing is not the German one's"
if "$pixels" match "$workdir/german.png" "$left" "$top" 0 2>/dev/null; then
    fail "the English window shows the German window's every pixel"
fi
stop_program
echo "with --language=en: the English title and the German window's drawing"
