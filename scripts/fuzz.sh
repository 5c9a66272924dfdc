#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang and the address and
# undefined-behaviour sanitizers in build-fuzz/, writes their seeds from the
# tests' fixtures and runs every harness for SECONDS (default 60). A finding
# stops that harness; its input is kept in build-fuzz/findings/HARNESS/ and
# the script fails. The corpus grows between runs in build-fuzz/corpus/.
# Not part of ./test.sh.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
./scripts/install-deps.sh
./scripts/install-deps.sh clang libclang-rt-dev

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DYPX_FUZZ=ON
fi
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target fuzzers

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd build-fuzz
rm -rf seeds
./bin/fuzz_seeds seeds
failed=()
while read -r harness; do
  [ -n "$harness" ] || continue
  mkdir -p "corpus/$harness" "findings/$harness"
  echo "== $harness: ${seconds} s"
  if ! "./bin/$harness" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="findings/$harness/" "corpus/$harness" "seeds/$harness" 2>"$harness.log"; then
    tail -n 60 "$harness.log"
    failed+=("$harness")
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$harness.log" || true
  fi
done < fuzzers.txt

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
echo "No findings."
