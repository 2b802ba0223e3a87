#pragma once

#include <benchmark/benchmark.h>

#include "alloccounter.h"

namespace vs::bench {

// Runs `step` once per benchmark iteration and reports the heap blocks it takes per iteration
// as the counter "allocs" (0 for a path that allocates nothing).
template <typename Step>
void measuredLoop(benchmark::State& state, Step&& step) {
    const std::uint64_t before = heapAllocations();
    for (auto _ : state) {
        step();
    }
    const auto taken = static_cast<double>(heapAllocations() - before);
    state.counters["allocs"] =
        state.iterations() > 0 ? taken / static_cast<double>(state.iterations()) : 0.0;
}

// Times in microseconds, and the CPU time of the whole process rather than of the calling
// thread, so that work Qt hands to helper threads is counted too.
inline benchmark::internal::Benchmark* tuned(benchmark::internal::Benchmark* benchmark) {
    return benchmark->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
}

}  // namespace vs::bench
