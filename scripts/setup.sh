#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Sumpad need,
# when any of them is missing. Run as root (or with sudo available).
set -euo pipefail

packages=(
  build-essential cmake pkg-config zlib1g-dev libx11-dev
  libcairo2-dev libfontconfig-dev libfreetype-dev libsdl2-dev fonts-liberation2 fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xkb-data x11-xkb-utils xdotool openbox
  libcups2-dev cups cups-client cups-bsd cups-filters ghostscript printer-driver-cups-pdf poppler-utils
  dpkg-dev file lintian appstream desktop-file-utils groff-base
  clang libclang-rt-dev
  libdbus-1-dev libatk1.0-dev libatk-bridge2.0-dev at-spi2-core dbus python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
