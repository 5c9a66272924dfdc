#!/usr/bin/env bash
# Installs what is missing, builds and starts Ypx Menvor.
# Usage: ./run.sh [DATA_FILE.ypx]     e.g. ./run.sh examples/pod-hajom.ypx
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
No display found: Ypx Menvor now runs on a virtual display (Xvfb), where
nobody can see it. To see it, run ./run.sh in a desktop session, or log in
with "ssh -X" so that DISPLAY is set. Stop it with Ctrl+C.
MSG
  exec xvfb-run -a ./build/bin/ypx "$@"
fi
exec ./build/bin/ypx "$@"
