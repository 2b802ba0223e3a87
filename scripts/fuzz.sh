#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) and runs each
# for a bounded time, as many at once as there are cores. Every target starts from its seed
# corpus in fuzz/corpus/<target>; what it learns is kept in build/fuzz/corpus/<target> for the
# next run, the repository's seeds stay as they are. A crash, a broken property, a leak or a
# run over 10 s on one input fails the script; the input is saved in build/fuzz/artifacts/.
#
# usage: scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]     (default: 20 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(parsenumber_fuzz parseinteger_fuzz tablereadback_fuzz lessoninterpreter_fuzz
        figurereader_fuzz seriescode_fuzz)
fi
build=build/fuzz
jobs=$(nproc)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

run_target() {
    local target=$1
    local work="$build/corpus/$target" artifacts="$build/artifacts/$target/"
    mkdir -p "$work" "$artifacts"
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$artifacts")
    if [[ -f "fuzz/$target.dict" ]]; then
        options+=(-dict="fuzz/$target.dict")
    fi
    local status=0
    "$build/fuzz/$target" "${options[@]}" "$work" "fuzz/corpus/$target" \
        >"$build/logs/$target.log" 2>&1 || status=$?
    echo "$status" >"$build/logs/$target.status"
}

mkdir -p "$build/logs"
for target in "${targets[@]}"; do
    rm -f "$build/logs/$target.status"
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    if [[ "$(cat "$build/logs/$target.status" 2>/dev/null)" == 0 ]]; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/logs/$target.log")
        echo "$target: ${runs:-?} inputs in ${seconds} s (${rate:-?}/s), no failure"
    else
        failed=1
        echo "FAIL: $target (log: $build/logs/$target.log)" >&2
        grep -E -A 30 'ERROR|property broken|deadly signal|Test unit written' \
            "$build/logs/$target.log" | head -60 >&2 || true
    fi
done
exit "$failed"
