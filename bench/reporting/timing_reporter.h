#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hovrel::bench {

// The console report, plus the seconds per iteration of every benchmark run,
// so that a program can print ratios between them at the end.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            _seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    // Seconds per iteration by benchmark name.
    const std::map<std::string, double>& seconds() const { return _seconds; }

private:
    std::map<std::string, double> _seconds;
};

// Runs the benchmarks named on the command line, then `summary` with what
// they measured.
inline int runBenchmarks(int argc, char** argv, const std::function<void(const TimingReporter&)>& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace hovrel::bench
