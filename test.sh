#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
# Two tests a core: many wait on a window's timer or a child process for
# part of their time, and a core waiting with them would stand idle.
ctest --output-on-failure --parallel "$(( $(nproc) * 2 ))" --timeout 600
