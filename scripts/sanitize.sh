#!/usr/bin/env bash
# Builds the project with clang and the address and undefined-behaviour
# sanitizers in build-sanitize/ and runs the whole test suite there. Any
# finding fails its test. It precompiles no header, so it also stops on a
# file (a test's too) that forgets an include the optimised build's
# precompiled headers give it. Not part of ./test.sh: the build takes a while.
#   scripts/sanitize.sh [CTEST ARGUMENTS...]   e.g. -R ypxmodel
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/install-deps.sh clang libclang-rt-dev

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
if [ ! -f build-sanitize/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DYPX_SANITIZE=ON
fi
jobs="${JOBS:-$(nproc)}"
cmake --build build-sanitize --parallel "$jobs"

export QT_QPA_PLATFORM=offscreen
# Leaks inside the system's libraries (fonts, the display plug-in) are theirs;
# scripts/lsan.supp names them. Our own leaks are findings.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd build-sanitize
ctest --output-on-failure --parallel "$jobs" --timeout 3600 "$@"
