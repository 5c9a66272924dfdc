#pragma once
// The mains of the benchmarks: each runs the benchmarks the command line
// names and gives the program's exit code.

namespace fixtures {

// With a Qt core application, for the benchmarks of logic.
int runBenchmarks(int argc, char** argv);

// For the benchmarks that open windows: offscreen, in the Slovak locale,
// with a home of their own so that the user's settings and reports stay
// untouched.
int runWindowBenchmarks(int argc, char** argv);

} // namespace fixtures
