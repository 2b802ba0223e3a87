#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a debug build and once under
# the address and undefined-behaviour sanitizers (with the soak of random events and the leak
# check of start and quit), then runs each fuzz target for a short while (VS_FUZZ_SECONDS,
# 20 s by default). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

for preset in dev asan; do
    echo "== $preset: build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset: test"
    ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz: build and run every target for ${VS_FUZZ_SECONDS:-20} s"
scripts/fuzz.sh "${VS_FUZZ_SECONDS:-20}"
echo "== all tests passed"
