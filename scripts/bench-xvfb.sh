# Sourced by the measuring scripts: starts a private X server (Xvfb, 1920 x 1200, 24 bits,
# 96 dpi) on a free display, exports DISPLAY and QT_QPA_PLATFORM=xcb, and stops the server when
# the script ends. A window manager is not started: the windows are mapped as they are.
bench_xvfb_dir=$(mktemp -d)
bench_xvfb_pid=""

bench_xvfb_stop() {
    if [[ -n "$bench_xvfb_pid" ]]; then
        kill "$bench_xvfb_pid" 2>/dev/null || true
        { wait "$bench_xvfb_pid"; } 2>/dev/null || true
    fi
    rm -rf "$bench_xvfb_dir"
}
trap bench_xvfb_stop EXIT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -dpi 96 -nolisten tcp -noreset \
    3>"$bench_xvfb_dir/display" >"$bench_xvfb_dir/xvfb.log" 2>&1 &
bench_xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$bench_xvfb_dir/display" ]] && break
    if ! kill -0 "$bench_xvfb_pid" 2>/dev/null; then
        cat "$bench_xvfb_dir/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
[[ -s "$bench_xvfb_dir/display" ]] || { echo "Xvfb reported no display" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$bench_xvfb_dir/display")"
export QT_QPA_PLATFORM=xcb
