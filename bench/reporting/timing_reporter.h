#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hovrel::bench {

// The console report, plus the seconds per iteration of every repetition of
// every benchmark run, so that a program can print ratios of their medians
// at the end.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            _repetitions[run.benchmark_name()].push_back(run.real_accumulated_time /
                                                         static_cast<double>(run.iterations));
        }
    }

    // The median seconds per iteration by benchmark name.
    std::map<std::string, double> seconds() const {
        std::map<std::string, double> medians;
        for (auto [name, times] : _repetitions) {
            std::sort(times.begin(), times.end());
            const std::size_t middle = times.size() / 2;
            medians[name] = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
        }
        return medians;
    }

    // The ratio of two benchmarks' medians, or 0 when either did not run.
    double ratio(const std::string& measured, const std::string& floor) const {
        const auto medians = seconds();
        const auto m = medians.find(measured);
        const auto f = medians.find(floor);
        return m == medians.end() || f == medians.end() || f->second <= 0 ? 0 : m->second / f->second;
    }

private:
    std::map<std::string, std::vector<double>> _repetitions;
};

// Runs the benchmarks named on the command line, then `summary` with what
// they measured. Unless the command line says otherwise, each benchmark runs
// `repetitions` times, the repetitions of all of them interleaved at random,
// so that the load of a shared machine falls alike on the times that are
// compared.
inline int runBenchmarks(int argc, char** argv, const std::function<void(const TimingReporter&)>& summary,
                         int repetitions = 5) {
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](std::string_view flag) {
        return std::any_of(args.begin(), args.end(), [&](const char* arg) { return std::string_view(arg).starts_with(flag); });
    };
    std::string repetitionsFlag = "--benchmark_repetitions=" + std::to_string(repetitions);
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions")) args.push_back(repetitionsFlag.data());
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace hovrel::bench
