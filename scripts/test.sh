#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test (a build without any fails); builds the Debian package and tries it
# on this machine (installed, run, removed); then runs the tests once more in a
# build with the address and undefined-behaviour sanitizers; then runs each fuzz
# target for a few seconds in a clang build with libFuzzer and the same sanitizers.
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

# Each fuzz target for a bounded time (about a minute in all). New inputs go to a
# corpus of the build; the seeds in fuzz/corpus/ stay as they are. A fault ends the
# run with the input that found it in build-fuzz/, to be kept in fuzz/corpus/.
fuzz_seconds="${SUMPAD_FUZZ_SECONDS:-12}"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMPAD_FUZZ=ON -DSUMPAD_WERROR=ON \
  -DSUMPAD_TESTS=OFF -DSUMPAD_BENCH=OFF -DSUMPAD_DESKTOP=OFF
fuzzers=()
for dir in fuzz/corpus/*/; do fuzzers+=("$(basename "$dir")"); done
cmake --build build-fuzz -j"$jobs" --target "${fuzzers[@]}"
for fuzzer in "${fuzzers[@]}"; do
  mkdir -p "build-fuzz/corpus/$fuzzer"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    "build-fuzz/fuzz/$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/$fuzzer-" "build-fuzz/corpus/$fuzzer" "fuzz/corpus/$fuzzer"
done
echo "fuzz: ${#fuzzers[@]} passed, 0 failed"
