#!/usr/bin/env bash
# Checks the sources: their format against .clang-format, and with "tidy" also clang-tidy's
# checks from .clang-tidy on every translation unit of the program (src/, on the dev build's
# compile commands; this takes about six minutes on two cores). Exits non-zero on any finding.
#
# usage: scripts/lint.sh [format|tidy|all]     (default: format)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-format}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')

check_format() {
    echo "== clang-format: ${#sources[@]} files"
    clang-format --dry-run --Werror "${sources[@]}"
}

check_tidy() {
    cmake --preset dev >/dev/null
    # The program's own translation units; moc output and other generated files are not ours.
    mapfile -t units < <(git ls-files 'src/*.cpp')
    echo "== clang-tidy: ${#units[@]} translation units"
    run-clang-tidy -quiet -p build/dev -j "$(nproc)" "${units[@]/#/$PWD/}" >build/dev/clang-tidy.log 2>&1 || true
    if grep -E '(warning|error):' build/dev/clang-tidy.log; then
        echo "clang-tidy found the above; the full log is build/dev/clang-tidy.log" >&2
        return 1
    fi
}

case "$what" in
format) check_format ;;
tidy) check_tidy ;;
all) check_format && check_tidy ;;
*)
    echo "usage: $0 [format|tidy|all]" >&2
    exit 2
    ;;
esac
