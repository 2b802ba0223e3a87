# Sourced first by the tests that read the real program through the desktop's accessibility bus
# (AT-SPI): `run_in_accessibility_session "$0" "$@"` runs the sourcing script once more inside a
# D-Bus session of its own, with a home and a runtime folder of its own (the buses' sockets live
# there), and ends with its status; in that second run it returns at once. `python` names the
# Python that has the AT-SPI bindings.
run_in_accessibility_session() {
    [[ "${VS_ACCESSIBILITY_SESSION:-}" != 1 ]] || return 0
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: dbus-run-session is missing (scripts/install-deps.sh)" >&2; exit 1; }
    "$python" -c 'import pyatspi' 2>/dev/null ||
        { echo "FAIL: python3-pyatspi is missing (scripts/install-deps.sh)" >&2; exit 1; }
    [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
        { echo "FAIL: at-spi2-core is missing (scripts/install-deps.sh)" >&2; exit 1; }
    local session status=0
    session=$(mktemp -d)
    mkdir -m 700 "$session/home" "$session/runtime"
    HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" VS_ACCESSIBILITY_SESSION=1 \
        dbus-run-session -- bash "$@" || status=$?
    rm -rf "$session"
    exit "$status"
}

# start_read_program PROGRAM: once the session has its accessibility bus, a screen and the
# program on it with its accessibility on, its lesson window found (`window`) and given the
# keyboard focus, as a click would, since no window manager gives it. Needs xsession.sh.
start_read_program() {
    require_tools Xvfb xdotool dbus-send
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "the session bus started no accessibility bus (at-spi2-core)"
    start_xvfb
    start_program "$1" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
    find_lesson_window 60
    xdotool windowfocus --sync "$window"
}
