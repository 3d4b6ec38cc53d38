#!/usr/bin/env bash
# Installs what is missing, builds Sumpad and starts it. Arguments go to the
# program: `bash scripts/run.sh growth`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMPAD_TESTS=OFF -DSUMPAD_BENCH=OFF
cmake --build build -j"$(nproc)" --target sumpad sumpad-script
exec ./build/app/sumpad "$@"
