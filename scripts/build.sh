#!/usr/bin/env bash
# Configures (once) and builds the project into ./build with Ninja and ccache.
#   scripts/build.sh             builds; a new folder is optimised, without
#                                debug information (what ./test.sh builds)
#   scripts/build.sh --debug     configures the folder with debug information
#                                (RelWithDebInfo), then builds
#   scripts/build.sh --release   configures it back to the optimised build
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=""
case "${1:-}" in
  --debug) build_type=RelWithDebInfo ;;
  --release) build_type=Release ;;
esac
# ccache keeps its cache in its own folder, shared by every clone; the
# build (CMakeLists.txt) makes the paths it hashes relative to the clone.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${build_type:-Release}"
elif [ -n "$build_type" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type" -DYPX_PCH="$([ "$build_type" = Release ] && echo ON || echo OFF)"
fi
cmake --build build --parallel "$(nproc)"
