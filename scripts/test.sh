#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds every target under the address
# and undefined-behaviour sanitizers (warnings are errors there as everywhere) and runs every
# test in that build, the soak of random events and the leak check of start and quit included;
# then runs each fuzz target for a short while (VS_FUZZ_SECONDS, 20 s by default); last the
# browser build: the core's tests compiled with Emscripten and run by node, and the browser
# tests of the web page in headless Chromium and headless Firefox ESR. Exits non-zero on any
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/lint.sh format
echo "== asan: build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== asan: test"
ctest --preset asan -j "$jobs"
echo "== fuzz: build and run every target for ${VS_FUZZ_SECONDS:-20} s"
scripts/fuzz.sh "${VS_FUZZ_SECONDS:-20}"
echo "== web: build, the core's tests under node, the browser tests"
scripts/web.sh test
echo "== all tests passed"
