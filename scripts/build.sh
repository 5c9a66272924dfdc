#!/usr/bin/env bash
# Configures (once) and builds the project into ./build with Ninja and ccache.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache keeps its cache in its own folder, shared by every clone; the
# build (CMakeLists.txt) makes the paths it hashes relative to the clone.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)"
