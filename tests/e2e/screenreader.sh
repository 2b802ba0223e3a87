#!/usr/bin/env bash
# The real program on a private X server (Xvfb) with the desktop's accessibility bus (AT-SPI),
# read by an AT-SPI client as a screen reader reads it (screenreader.py): roles, names, states,
# relations, the table's headers and the drawing's description, with real clicks between.
#
# usage: screenreader.sh PROGRAM
set -euo pipefail

program=${1:?usage: screenreader.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's, which has the AT-SPI bindings

# The session bus and the accessibility bus it starts are private to this run.
# shellcheck source=tests/support/atspisession.sh
source "$here/../support/atspisession.sh"
run_in_accessibility_session "$0" "$@"

# shellcheck source=tests/support/xsession.sh
source "$here/../support/xsession.sh"

# The accessibility bus first, so that the program finds it as it starts.
start_read_program "$program"

"$python" "$here/screenreader.py" "$window" || fail "the window as a screen reader reads it"
echo "PASS: the window as a screen reader reads it (display $DISPLAY)"
