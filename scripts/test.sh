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
# Each step says how far into the run it starts, so that a slow step shows in CI's log.
phase() { echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"; }
scripts/install-deps.sh
jobs=$(nproc)
phase "format check"

scripts/lint.sh format
phase "asan: build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
phase "asan: test"
ctest --preset asan -j "$jobs"
phase "fuzz: build and run every target for ${VS_FUZZ_SECONDS:-20} s"
scripts/fuzz.sh "${VS_FUZZ_SECONDS:-20}"
phase "web: build, the core's tests under node, the browser tests"
VS_NATIVE_REFERENCE="$PWD/build/asan/frame-reference" scripts/web.sh test
phase "all tests passed"
