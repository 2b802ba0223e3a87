/*
 * Passes each batch of results on to the console and keeps one set of figures per benchmark name.
 * Once all benchmarks have run, the summary looks up the floor and frame figures by those names,
 * relates them to each other and prints the verdicts last. Called before the run, it would find
 * nothing to print.
 */
#include "summaryreporter.h"

#include <cstdio>
#include <string_view>

namespace vs::bench {
namespace {

constexpr double NsPerMs = 1e6;

// Targets of the frame, all on the CPU time of the process: a whole frame and a frame whose
// only change is the figure, each as a multiple of its floor (filling and copying the bitmap).
constexpr double DesignedFrameLimitMs = 1.0;
constexpr double LargeFrameLimitMs = 3.0;
constexpr double DesignedWholeFrameRatio = 2.5;
constexpr double LargeWholeFrameRatio = 2.0;
constexpr double FigureFrameRatio = 1.5;

// Brings a time to nanoseconds, so that figures reported in different units can be compared: 250
// microseconds become 250000.
double nanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kSecond:
            return value * 1e9;
    }
    return value;
}

const char* outcome(bool met) {
    return met ? "met" : "NOT MET";
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred) {
            continue;
        }
        // With repetitions, the single runs carry a count above 1 and are passed over, and the
        // median aggregate stands for them. Mean and deviation are dropped too.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median) {
            continue;
        }
        Figures figures;
        figures.cpuNs = nanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
        figures.wallNs = nanoseconds(run.GetAdjustedRealTime(), run.time_unit);
        if (const auto allocs = run.counters.find("allocs"); allocs != run.counters.end()) {
            figures.allocs = allocs->second.value;
        }
        figures.repetitions = static_cast<int>(run.repetitions);
        // The function name is the name as registered, without the suffix that process CPU timing
        // adds to the printed one, so find() can use the plain name.
        m_figures[run.run_name.function_name] = figures;
    }
}

const SummaryReporter::Figures* SummaryReporter::find(const std::string& name) const {
    const auto found = m_figures.find(name);
    return found == m_figures.end() ? nullptr : &found->second;
}

bool SummaryReporter::printFrames(const std::string& size,
                                  std::vector<std::string>& verdicts) const {
    const Figures* fill = find("floor/fill/" + size);
    const Figures* copy = find("floor/copy/" + size);
    // Without both floors there is no ratio, for example when a filter selects only the frames;
    // the size is then left out altogether.
    if (fill == nullptr || copy == nullptr) {
        return false;
    }
    const double floorNs = fill->cpuNs + copy->cpuNs;
    std::printf("%-10s floor %.3f ms = fill %.3f + copy %.3f (wall %.3f + %.3f)\n", size.c_str(),
                floorNs / NsPerMs, fill->cpuNs / NsPerMs, copy->cpuNs / NsPerMs,
                fill->wallNs / NsPerMs, copy->wallNs / NsPerMs);
    bool any = false;
    const bool designed = size == "857x672";
    for (const char* kind : {"frame", "figure"}) {
        // Figure frames have one ratio limit for both sizes, whole frames one per size. The limit
        // in milliseconds depends on the size alone.
        const double ratioLimit = std::string_view(kind) == "figure" ? FigureFrameRatio
                                  : designed                         ? DesignedWholeFrameRatio
                                                                     : LargeWholeFrameRatio;
        const double msLimit = designed ? DesignedFrameLimitMs : LargeFrameLimitMs;
        for (const char* table : {"table_shown", "table_hidden"}) {
            const Figures* frame = find(std::string(kind) + "/" + size + "/" + table);
            if (frame == nullptr) {
                continue;
            }
            any = true;
            // With a floor of 0.4 ms, a frame of 0.9 ms gives 2.25.
            const double ratio = frame->cpuNs / floorNs;
            std::printf("%-10s %-6s %-12s %.3f ms (wall %.3f) = %.2f x floor, %.0f allocations\n",
                        size.c_str(), kind, table, frame->cpuNs / NsPerMs, frame->wallNs / NsPerMs,
                        ratio, frame->allocs);
            char verdict[200];
            // The comparisons use unrounded values: a ratio of 2.504 prints as 2.50 and still
            // misses a limit of 2.5. The millisecond limit is printed without decimals, so a
            // fractional one would appear rounded.
            std::snprintf(verdict, sizeof verdict, "%s %s %s <= %.0f ms: %s; <= %.1f x floor: %s",
                          kind, size.c_str(), table, msLimit,
                          outcome(frame->cpuNs <= msLimit * NsPerMs), ratioLimit,
                          outcome(ratio <= ratioLimit));
            verdicts.emplace_back(verdict);
        }
    }
    return any;
}

// The result tells whether both sizes had their floors and at least one frame; a missed target
// does not make it false.
bool SummaryReporter::printSummary() const {
    if (m_figures.empty()) {
        return false;
    }
    const int repetitions = m_figures.begin()->second.repetitions;
    std::printf("\n== Summary (%s; CPU time of the process, wall time in brackets)\n",
                repetitions > 1 ? (std::to_string(repetitions) + " repetitions, medians").c_str()
                                : "one measurement each");
    std::vector<std::string> verdicts;
    bool complete = true;
    // These texts must match the size part of the registered names, or the lookups find nothing.
    for (const char* size : {"857x672", "1920x1080"}) {
        // The call stands before the && so that the second size is printed even when the first was
        // incomplete.
        complete = printFrames(size, verdicts) && complete;
    }
    std::printf("== Targets\n");
    for (const std::string& verdict : verdicts) {
        std::printf("  %s\n", verdict.c_str());
    }
    std::fflush(stdout);
    return complete;
}

}  // namespace vs::bench
