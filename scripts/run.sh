#!/usr/bin/env bash
# Installs what is missing, builds Sumpad and starts it. Arguments go to the
# program: `bash scripts/run.sh growth`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A folder of its own: its settings (no tests, no benchmarks) must not become those
# of build/, where the by-hand build and ctest of docs/building.md run the tests.
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMPAD_TESTS=OFF -DSUMPAD_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target sumpad sumpad-script
exec ./build-run/app/sumpad "$@"
