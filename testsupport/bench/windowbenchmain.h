#pragma once
// The main of a benchmark that opens windows: offscreen, in the Slovak
// locale, with a home of its own so that the user's settings and reports
// stay untouched.

namespace fixtures {

// Runs the benchmarks the command line names; the program's exit code.
int runWindowBenchmarks(int argc, char** argv);

} // namespace fixtures
