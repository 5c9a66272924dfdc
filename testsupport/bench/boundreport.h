#pragma once
// The console output of a benchmark run and, after it, the bounds the run
// is held to, measured in the same run: each figure (the median of the
// repetitions with --benchmark_repetitions, else the one run) beside its
// bound, and whether it holds. A broken bound makes the program's exit code
// 1.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fixtures {

class TBoundReport : public benchmark::ConsoleReporter {
public:
    using Bounds = std::function<void(TBoundReport& report)>;
    explicit TBoundReport(Bounds bounds) : bounds_(std::move(bounds)) {}

    // Real time of one iteration in milliseconds; negative when the
    // benchmark did not run (filtered out or failed).
    double ms(const std::string& function, int64_t arg) const;
    // The value of one of its counters; negative when it did not run.
    double counter(const std::string& function, int64_t arg, const std::string& name) const;

    // One line of the table: `value` against `bound` (both in `unit`).
    // Nothing is judged when the value is missing.
    void check(const std::string& what, double value, double bound, const std::string& unit);
    // A line of its own in the table (a figure without a bound).
    void note(const std::string& text);
    bool held() const { return held_; }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        double ms = -1.0;
        std::map<std::string, double> counters;
        bool median = false;
    };
    const Figure* find(const std::string& function, int64_t arg) const;

    Bounds bounds_;
    std::map<std::string, Figure> figures_;
    std::vector<std::string> lines_;
    bool held_ = true;
};

} // namespace fixtures
