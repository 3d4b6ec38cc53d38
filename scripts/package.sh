#!/usr/bin/env bash
# Builds the Debian package in build-package/ the way Debian builds its own: the
# compiler and linker flags of dpkg-buildflags (hardened), no tests, stripped
# programs, dependencies from the programs' libraries. Then checks it with
# lintian, which must find no error and no warning. Prints the package's path
# last. Arguments go to cmake (-DSUMPAD_SCREENSHOT_URL=...); JOBS sets the
# build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

# A fresh folder, so that the flags above are the ones the build uses.
rm -rf "$build"
# Debian ships one copy of each library: the package links the shared ones.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUMPAD_TESTS=OFF -DSUMPAD_BENCH=OFF \
  -DSUMPAD_STATIC_DRAWING=OFF "$@"
cmake --build "$build" -j"${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB)

deb="$(ls "$build"/sumpad_*.deb)"
lintian --fail-on error,warning --display-info "$deb" >&2
echo "$PWD/$deb"
