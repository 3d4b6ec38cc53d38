#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test (a build without any fails); builds the Debian package and tries it
# on this machine (installed, run, removed); then runs the tests once more in a
# build with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMPAD_WERROR=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --no-tests=error --output-on-failure --timeout 300 -j"$jobs"

# The Debian package: built, checked, installed, run and removed again.
bash scripts/test-package.sh

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSUMPAD_WERROR=ON -DSUMPAD_SANITIZE=ON -DSUMPAD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
# The desktop tests run real X11 and SDL libraries, whose own allocations the
# leak checker would report; they run in the first build only.
# fontconfig loses a few bytes of its own while it reads its configuration.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --no-tests=error --output-on-failure --timeout 300 -j"$jobs" -LE desktop
