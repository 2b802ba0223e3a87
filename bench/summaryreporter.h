#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vs::bench {

// The console report of Google Benchmark, followed by a summary of the frames: each full frame
// as a multiple of the floor of the same size (filling the bitmap plus copying it to the paint
// box) and the speed targets with their outcome. It uses the medians when the run has
// repetitions, otherwise the single measurement.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;

    // Prints the summary; returns false when a benchmark it needs is missing.
    bool printSummary() const;

private:
    struct Figures {
        double cpuNs = 0;   // CPU time of the process per iteration
        double wallNs = 0;  // wall-clock time per iteration
        double allocs = 0;  // heap blocks per iteration
        int repetitions = 1;
    };
    const Figures* find(const std::string& name) const;
    bool printFrames(const std::string& size, std::vector<std::string>& verdicts) const;

    std::map<std::string, Figures> m_figures;
};

}  // namespace vs::bench
