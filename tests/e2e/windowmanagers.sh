#!/usr/bin/env bash
# The real program under real X11 window managers (each on a private Xvfb): the window must
# be maximizable (by the window manager's own request and by a double click on its title bar)
# and restorable to its designed client size of 1032 x 701, while a resize request and a drag
# of the frame's corner end at the designed size again with the pupil's point still in place.
# Prints one row of the table per window manager and fails if any row fails.
#
# usage: windowmanagers.sh PROGRAM SCREENPIXELS [WINDOW_MANAGER...]
#        (default: openbox xfwm4 fluxbox icewm metacity)
set -euo pipefail

program=${1:?usage: windowmanagers.sh PROGRAM SCREENPIXELS [WINDOW_MANAGER...]}
pixels=${2:?usage: windowmanagers.sh PROGRAM SCREENPIXELS [WINDOW_MANAGER...]}
shift 2
managers=("$@")
if ((${#managers[@]} == 0)); then
    managers=(openbox xfwm4 fluxbox icewm metacity)
fi

table_row() {
    printf '| %-8s | %-15s | %-15s | %-18s | %-19s | %-20s | %-25s | %-10s |\n' "$@"
}

# --- one window manager, in a process of its own: prints its row, exits 1 on a failed check ---
one_manager() {
    local manager=$1
    startup_seconds=60 # generous: under the sanitizers the program starts several times slower
    settle_seconds=10  # for a window manager's answer and the program's spring back
    wm_pid=""
    # shellcheck source=tests/support/xsession.sh
    source "$(dirname "$0")/../support/xsession.sh"
    # The manager leads a process group of its own: xfwm4's D-Bus session daemon goes with it.
    trap '[[ -n "$wm_pid" ]] && kill -- "-$wm_pid" 2>/dev/null; xsession_end' EXIT

    fail() {
        echo "FAIL ($manager): $*" >&2
        echo "--- window manager output ---" >&2
        cat "$workdir/wm.log" >&2 || true
        if [[ -s "$workdir/program.log" ]]; then
            echo "--- program output ---" >&2
            cat "$workdir/program.log" >&2
        fi
        exit 1
    }

    require_tools Xvfb xdotool xwininfo xprop wmctrl "$manager"
    start_xvfb
    start_manager "$manager"
    start_program "$program" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
    find_lesson_window "$startup_seconds"

    local allowed maximize restore doubleclick request drag point
    allowed=$(allows_maximize && echo yes || echo no)

    # A point on the paper, whose red marker must outlive every drag and resize request.
    client_origin
    xdotool mousemove "$((left + 500))" "$((top + 27 + 200))" sleep 0.1 click 1
    "$pixels" expect "$((left + 500))" "$((top + 27 + 200))" FF0000 10000 >/dev/null ||
        fail "no red marker where the paper was clicked"

    # A resize request, as a pager or a script sends it.
    wmctrl -i -r "$window" -e 0,-1,-1,1200,850
    request=$(springs_back && echo yes || echo no)

    # A drag of the frame's bottom right corner, in steps as a hand drags it.
    drag_corner 80 60
    drag=$(springs_back && echo yes || echo no)
    drag="$drag (held: $during_drag)"
    client_origin
    point=$("$pixels" expect "$((left + 500))" "$((top + 27 + 200))" FF0000 3000 >/dev/null &&
        echo yes || echo no)

    # Maximize and restore, as the window manager's own buttons and keys ask for them.
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    maximize=$(becomes_maximized && echo yes || echo no)
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    restore=$(springs_back && is_not_maximized && echo yes || echo no)

    # A double click on the title bar; fluxbox shades the window by default instead.
    double_click_title
    if becomes_maximized; then
        double_click_title
        doubleclick=$(springs_back && is_not_maximized && echo yes || echo "no restore")
    elif state | grep -q SHADED; then
        doubleclick="no (shaded)"
    else
        doubleclick=no
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "the program has ended"

    table_row "$manager" \
        "$allowed" "$maximize" "$doubleclick" "$restore" "$request" "$drag" "$point"
    [[ "$allowed $maximize $restore $request ${drag%% *} $point" == "yes yes yes yes yes yes" ]] ||
        fail "a check of the table failed"
    if [[ "$manager" != fluxbox && "$doubleclick" != yes ]]; then
        fail "a double click on the title bar did not maximize and restore the window"
    fi
}

# start_manager NAME: the window manager on $DISPLAY with its default settings (a home folder
# of its own), awaited until it has announced itself on the root window. xfwm4 keeps its
# settings behind a D-Bus session of its own; it is kept from starting the accessibility bus,
# whose launcher would outlive the test. Each manager leads a process group of its own
# (setsid), so that the test's end stops it with everything it started.
start_manager() {
    mkdir -p "$workdir/home"
    case $1 in
        openbox) HOME="$workdir/home" setsid openbox --sm-disable >"$workdir/wm.log" 2>&1 & ;;
        xfwm4) HOME="$workdir/home" NO_AT_BRIDGE=1 setsid dbus-run-session -- xfwm4 \
            --compositor=off --sm-client-disable >"$workdir/wm.log" 2>&1 & ;;
        fluxbox) HOME="$workdir/home" setsid fluxbox >"$workdir/wm.log" 2>&1 & ;;
        icewm) HOME="$workdir/home" setsid icewm >"$workdir/wm.log" 2>&1 & ;;
        metacity) HOME="$workdir/home" setsid metacity --replace >"$workdir/wm.log" 2>&1 & ;;
        *) fail "unknown window manager $1" ;;
    esac
    wm_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            sleep 0.5 # the rest of its start-up
            return 0
        fi
        kill -0 "$wm_pid" 2>/dev/null || fail "$1 did not start"
        sleep 0.1
    done
    fail "$1 did not announce itself within 10 s"
}

# client_origin: `left` and `top` of the window's client area on the screen. (xdotool's
# geometry adds the frame's offset twice under some window managers.)
client_origin() {
    local info
    info=$(xwininfo -id "$window")
    left=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}

client_size() {
    xwininfo -id "$window" | awk '/ Width:/ { w = $2 } / Height:/ { h = $2 } END { print w "x" h }'
}

# frame_extent left|right|top|bottom: the frame's width on that side, as the window manager
# announces it.
frame_extent() {
    local extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    read -r -a sides <<<"${extents:-0 0 0 0}"
    case $1 in
        left) echo "${sides[0]}" ;;
        right) echo "${sides[1]}" ;;
        top) echo "${sides[2]}" ;;
        bottom) echo "${sides[3]}" ;;
    esac
}

state() {
    xprop -id "$window" _NET_WM_STATE 2>/dev/null || true
}

allows_maximize() {
    local actions i
    for ((i = 0; i < 50; i++)); do
        actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
        if grep -q "_NET_WM_ACTION_MAXIMIZE_HORZ" <<<"$actions" &&
            grep -q "_NET_WM_ACTION_MAXIMIZE_VERT" <<<"$actions"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The client area fills most of the 1280 x 1024 screen and the window manager says maximized.
becomes_maximized() {
    local i size
    for ((i = 0; i < settle_seconds * 10; i++)); do
        size=$(client_size)
        if ((${size%x*} >= 1200 && ${size#*x} >= 900)) && state | grep -q MAXIMIZED_HORZ; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

is_not_maximized() {
    ! state | grep -q MAXIMIZED
}

# Ends once the client area has had its designed size for a second.
springs_back() {
    local i steady=0
    for ((i = 0; i < settle_seconds * 10; i++)); do
        if [[ $(client_size) == 1032x701 ]]; then
            ((++steady >= 10)) && return 0
        else
            steady=0
        fi
        sleep 0.1
    done
    return 1
}

# drag_corner DX DY: presses on the outermost pixel of the frame's bottom right corner (or
# just outside the client area where the frame has no border there) and drags it.
drag_corner() {
    client_origin
    local right bottom x y i
    right=$(frame_extent right)
    bottom=$(frame_extent bottom)
    x=$((left + 1032 + (right > 0 ? right - 1 : 1)))
    y=$((top + 701 + (bottom > 0 ? bottom - 1 : 1)))
    xdotool mousemove "$x" "$y" sleep 0.2 mousedown 1
    for ((i = 1; i <= 10; i++)); do
        xdotool mousemove "$((x + $1 * i / 10))" "$((y + $2 * i / 10))" sleep 0.05
    done
    during_drag=$(client_size)
    xdotool mouseup 1
}

double_click_title() {
    client_origin
    local title
    title=$(frame_extent top)
    xdotool mousemove "$((left + 516))" "$((top - (title > 0 ? title / 2 : 10)))" sleep 0.2 \
        click --repeat 2 --delay 120 1
}

if [[ "${1:-}" == --one ]]; then
    shift
    one_manager "$1"
    exit 0
fi

table_row "manager" "allows maximize" "wmctrl maximize" "title double click" \
    "restore: 1032 x 701" "resize request: back" "drag: back (size held)" "point kept"
failed=()
for manager in "${managers[@]}"; do
    bash "$0" "$program" "$pixels" --one "$manager" || failed+=("$manager")
done
if ((${#failed[@]} > 0)); then
    echo "FAIL: ${failed[*]}" >&2
    exit 1
fi
echo "PASS: maximize and the designed size under ${managers[*]}"
