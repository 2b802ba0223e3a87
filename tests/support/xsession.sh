# Sourced by the tests that run the real program on a private X server (Xvfb, Qt's xcb
# platform). Provides fail MESSAGE (a sourcing script may define its own after sourcing this
# one, to report more), a scratch folder `workdir`, the server and the program
# (`program_pid`), both stopped and the folder removed on exit. A script that sets `pixels` (the
# screenpixels tool) and `report` (a PNG's path) gets the screen saved there on a failure.
workdir=$(mktemp -d)
xvfb_pid=""
program_pid=""

# Ends the test with MESSAGE, the screen as it was where the script asked for it, and what the
# program printed.
fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" && -n "${pixels:-}" && -n "${report:-}" ]] &&
        "$pixels" save "$report" 2>/dev/null; then
        echo "screen at the failure: $report" >&2
    fi
    if [[ -s "$workdir/program.log" ]]; then
        echo "--- program output ---" >&2
        cat "$workdir/program.log" >&2
    fi
    exit 1
}

xsession_end() {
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
trap xsession_end EXIT

# require_tools TOOL...: each must be on the PATH.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
    done
}

# start_xvfb [XVFB_OPTION...]: a 1280 x 1024 screen at 96 dpi on a free display, which the
# server reports once it is ready; exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset "$@" \
        3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s "$workdir/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
        sleep 0.1
    done
    [[ -s "$workdir/display" ]] || fail "Xvfb reported no display within 10 s"
    export DISPLAY=":$(head -n 1 "$workdir/display")"
}

# start_program PROGRAM [VARIABLE=VALUE...] [-- ARGUMENT...]: the program on the xcb platform
# with a runtime folder of its own, the given environment and arguments; its output goes to
# $workdir/program.log.
start_program() {
    local program=$1 variables=()
    shift
    while [[ $# -gt 0 && "$1" != "--" ]]; do
        variables+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    mkdir -p -m 700 "$workdir/runtime"
    env XDG_RUNTIME_DIR="$workdir/runtime" QT_QPA_PLATFORM=xcb "${variables[@]}" "$program" "$@" \
        >"$workdir/program.log" 2>&1 &
    program_pid=$!
}

# stop_program: ends the program started last and waits for it.
stop_program() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
        { wait "$program_pid"; } 2>/dev/null || true
        program_pid=""
    fi
}

# find_lesson_window SECONDS [TITLE]: waits until the lesson window of the designed client size
# is mapped (Qt keeps a 1 x 1 helper window of the same name) and sets `window`, `left` and
# `top`. The title is the German one unless given. Without a window manager the window stays
# where the program put it.
find_lesson_window() {
    local title=${2:-"Affine Bewegung: Verschiebung"} i id
    window=""
    for ((i = 0; i < $1 * 10; i++)); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window showed"
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            if eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" &&
                [[ "${WIDTH:-}" == 1032 && "${HEIGHT:-}" == 701 ]]; then
                window=$id
                left=$X
                top=$Y
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window \"$title\" of 1032 x 701 within $1 s"
}
