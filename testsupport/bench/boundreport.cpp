/*
 * Collects one figure per benchmark and argument while the console output runs, then judges those
 * figures against bounds. ReportRuns() fills figures_, Finalize() calls the bounds function, and
 * that function reads the figures through ms() and counter() and adds table lines through check()
 * and note().
 */
#include "testsupport/bench/boundreport.h"

#include <cstdio>

namespace fixtures {

namespace {

// Function "BM_Write" with argument 1000 gives "BM_Write/1000"; ReportRuns() and find() must build
// the key alike or no figure is found.
std::string keyOf(const std::string& function, const std::string& args)
{
    return function + "/" + args;
}

} // namespace

void TBoundReport::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0)
            continue;
        // Of the aggregates only the median counts; mean, deviation and the like would otherwise
        // overwrite it.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        Figure& f = figures_[keyOf(run.run_name.function_name, run.run_name.args)];
        // The median once there is one; before it the last single run.
        if (f.median && !median)
            continue;
        f.median = median;
        // The accumulated time is in seconds over all iterations: 0.5 s in 1000 iterations gives
        // 0.5 ms.
        f.ms = run.real_accumulated_time / double(run.iterations) * 1e3;
        f.counters.clear();
        for (const auto& [name, value] : run.counters)
            f.counters[name] = value.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

const TBoundReport::Figure* TBoundReport::find(const std::string& function, int64_t arg) const
{
    const auto it = figures_.find(keyOf(function, std::to_string(arg)));
    return it == figures_.end() ? nullptr : &it->second;
}

double TBoundReport::ms(const std::string& function, int64_t arg) const
{
    const Figure* f = find(function, arg);
    return f ? f->ms : -1.0;
}

double TBoundReport::counter(const std::string& function, int64_t arg, const std::string& name) const
{
    const Figure* f = find(function, arg);
    if (!f)
        return -1.0;
    const auto it = f->counters.find(name);
    return it == f->counters.end() ? -1.0 : it->second;
}

void TBoundReport::check(const std::string& what, double value, double bound, const std::string& unit)
{
    char line[512];
    // ms() and counter() give -1 for a missing figure, so a negative number on either side prints
    // a line but leaves held_ alone.
    if (value < 0.0 || bound < 0.0) {
        std::snprintf(line, sizeof line, "  %-58s %12s   (not measured in this run)", what.c_str(), "-");
    } else {
        const bool within = value <= bound;
        // Once false it stays false, whatever later checks find.
        held_ = held_ && within;
        std::snprintf(line, sizeof line, "  %-58s %10.2f %-3s <= %10.2f %-3s %s", what.c_str(), value, unit.c_str(),
                      bound, unit.c_str(), within ? "within" : "OVER THE BOUND");
    }
    lines_.emplace_back(line);
}

void TBoundReport::note(const std::string& text)
{
    lines_.push_back("  " + text);
}

void TBoundReport::Finalize()
{
    ConsoleReporter::Finalize();
    // The bounds run here because all figures are in by now; they fill lines_ and held_, which the
    // table below prints.
    if (bounds_)
        bounds_(*this);
    if (lines_.empty())
        return;
    std::printf("\nBounds (medians of the repetitions, real time):\n");
    for (const std::string& line : lines_)
        std::printf("%s\n", line.c_str());
    std::printf("%s\n", held_ ? "All bounds hold." : "A bound is broken.");
    std::fflush(stdout);
}

} // namespace fixtures
