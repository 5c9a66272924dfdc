#!/usr/bin/env bash
# Installs what is missing, builds and starts Ypx Menvor.
# Usage: ./run.sh [DATA_FILE.ypx]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under Xvfb." >&2
  exec xvfb-run -a ./build/bin/ypx "$@"
fi
exec ./build/bin/ypx "$@"
