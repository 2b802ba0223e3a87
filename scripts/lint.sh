#!/usr/bin/env bash
# Checks the sources: their format against .clang-format, and with "tidy" also clang-tidy's
# checks from .clang-tidy on every translation unit of the program (src/, on the compile commands
# of a dev build without precompiled headers in build/tidy; this takes about six minutes on two
# cores). Exits non-zero on any finding.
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
    # A build folder of its own without precompiled headers: clang-tidy cannot read GCC's. Only
    # the generated sources are built (the text table), not the program.
    local tidy=build/tidy
    cmake --preset dev -B "$tidy" -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
    cmake --build "$tidy" --target vs_text_table >/dev/null
    # The program's own translation units; moc output and other generated files are not ours.
    mapfile -t units < <(git ls-files 'src/*.cpp')
    echo "== clang-tidy: ${#units[@]} translation units"
    run-clang-tidy -quiet -p "$tidy" -j "$(nproc)" "${units[@]/#/$PWD/}" >"$tidy/clang-tidy.log" 2>&1 || true
    if grep -E '(warning|error):' "$tidy/clang-tidy.log"; then
        echo "clang-tidy found the above; the full log is $tidy/clang-tidy.log" >&2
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
