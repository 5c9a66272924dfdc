#pragma once
// The mains of the benchmarks: each runs the benchmarks the command line
// names and gives the program's exit code.

namespace benchmark {
class BenchmarkReporter;
}

namespace fixtures {

class TBoundReport;

// With a Qt core application, for the benchmarks of logic. With a bound
// report, its table follows the run and a broken bound gives exit code 1.
int runBenchmarks(int argc, char** argv, TBoundReport* report = nullptr);

// For the benchmarks that open windows: offscreen, in the Slovak locale,
// with a home of their own so that the user's settings and reports stay
// untouched.
int runWindowBenchmarks(int argc, char** argv, TBoundReport* report = nullptr);

} // namespace fixtures
