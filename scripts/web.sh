#!/usr/bin/env bash
# The lesson in the browser: installs what is missing, builds the core as WebAssembly with the
# web page into one static folder (build/web/site) and serves it on this machine only.
#
# usage: scripts/web.sh [serve [PORT]]   build, then serve on http://127.0.0.1:PORT/ (8080)
#        scripts/web.sh build            build the static folder only
#        scripts/web.sh test             build everything of the web preset and run its tests:
#                                        the core's tests under node, the browser tests
#        scripts/web.sh bench [RUNS]     build, then measure: the static folder's size, the
#                                        time to the first frame in headless Chromium and
#                                        Firefox against an empty page with one canvas
#                                        (medians of RUNS, 15),
#                                        the animation's steps per second at delay 1 ms and
#                                        the time one animation frame takes to draw and show
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-serve}
site=build/web/site

scripts/install-deps.sh
# VS_NATIVE_REFERENCE: a folder where a native build made the browser tests' reference tools
# (build/asan/frame-reference after the test command's first step); otherwise the web build
# compiles them.
cmake --preset web -DVS_NATIVE_REFERENCE="${VS_NATIVE_REFERENCE:-}" >/dev/null

case "$what" in
build | serve)
    cmake --build --preset web --target web_site
    echo "Static folder: $site ($(du -sh --apparent-size "$site" | cut -f1))"
    if [[ "$what" == serve ]]; then
        port=${2:-8080}
        echo "Lesson at http://127.0.0.1:$port/ (Ctrl+C ends the server)"
        # Python's server sends .wasm as application/wasm, which streaming compilation needs.
        exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
    fi
    ;;
test)
    cmake --build --preset web -j "$(nproc)"
    ctest --preset web -j "$(nproc)"
    ;;
bench)
    cmake --build --preset web --target web_site browser_test_modules
    echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the run"
    firefox=$(command -v firefox-esr || command -v firefox || echo -)
    node bench/web/webbench.mjs "$site" build/web/npm/node_modules "$(command -v chromium)" \
        "$firefox" "${2:-15}"
    echo "== load average $(cut -d' ' -f1-3 /proc/loadavg) after the run"
    ;;
*)
    echo "usage: $0 [serve [PORT] | build | test | bench [RUNS]]" >&2
    exit 2
    ;;
esac
