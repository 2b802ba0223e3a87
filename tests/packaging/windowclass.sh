#!/usr/bin/env bash
# Prints the X11 window class of the program's lesson window, as a desktop reads it to find the
# window's desktop entry: the program on a private X server (Xvfb), then the instance and the
# class name of its window's WM_CLASS, one per line.
#
# usage: windowclass.sh PROGRAM
set -euo pipefail

program=${1:?usage: windowclass.sh PROGRAM}

# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"

require_tools Xvfb xdotool xprop
start_xvfb
start_program "$program" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
find_lesson_window 60
# WM_CLASS(STRING) = "instance", "class"
xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1\n\2/p'
