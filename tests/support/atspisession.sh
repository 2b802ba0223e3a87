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
