#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# With arguments, installs those packages instead (the sanitizer and fuzzing
# scripts add clang this way), again only those missing.
set -euo pipefail

if [ $# -gt 0 ]; then
  packages=("$@")
else
packages=(
  g++ cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-translations-l10n
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  libpoppler-qt6-dev
  zlib1g-dev
  libsqlite3-dev
  xvfb xauth
  openssl
  qtkeychain-qt6-dev
  iso-codes
)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
