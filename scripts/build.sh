#!/usr/bin/env bash
# Configures and builds the project into ./build with Ninja and ccache.
#   scripts/build.sh           optimised, without debug information (what ./test.sh builds)
#   scripts/build.sh --debug   the same with debug information (RelWithDebInfo)
# The folder is configured again only when the kind of build changes.
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=Release
if [ "${1:-}" = "--debug" ]; then
  build_type=RelWithDebInfo
fi
# ccache keeps its cache in its own folder, shared by every clone; the
# build (CMakeLists.txt) makes the paths it hashes relative to the clone.
configured="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' build/CMakeCache.txt 2>/dev/null || true)"
if [ ! -f build/build.ninja ] || [ "$configured" != "$build_type" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
cmake --build build --parallel "$(nproc)"
