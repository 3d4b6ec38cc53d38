#!/usr/bin/env bash
# Runs the tests that start services of their own (an X server, a window manager,
# a print server, a D-Bus session with the accessibility bus) many times in a row,
# all at once, while a second build keeps every core busy; then prints how often
# each test failed. A test that fails here fails by chance somewhere, some day.
#
#   scripts/soak.sh [RUNS] [CORES]
#
# RUNS: rounds of the whole set (default 30). CORES: a processor list for taskset
# ("0,1" holds everything to two cores, as a small CI machine is); default all.
# Builds in build-soak/ (the tests) and build-soak-load/ (the load, rebuilt from
# scratch over and over). Not part of scripts/test.sh: a run takes a while.
# The labels soaked are LABELS (default "desktop|print"); the rounds' output is in
# build-soak/soak-logs/, one file a round, kept for every round that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
cores="${2:-}"
labels="${LABELS:-desktop|print}"

pin=()
if [ -n "$cores" ]; then
  pin=(taskset -c "$cores")
fi
jobs="$("${pin[@]}" nproc)"

bash scripts/setup.sh
"${pin[@]}" cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMPAD_BENCH=OFF >/dev/null
"${pin[@]}" cmake --build build-soak -j"$jobs" >/dev/null
"${pin[@]}" cmake -S . -B build-soak-load -DCMAKE_BUILD_TYPE=Debug -DSUMPAD_BENCH=OFF -DSUMPAD_TESTS=OFF >/dev/null

# The load: the program built from scratch again and again until the soak ends.
# In a session of its own, so that it stops with everything it started.
setsid "${pin[@]}" bash -c 'while :; do cmake --build build-soak-load --clean-first -j'"$jobs"' >/dev/null 2>&1; done' &
load=$!
trap 'kill -- -"$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT
set +e

logs=build-soak/soak-logs
rm -rf "$logs"
mkdir -p "$logs"
declare -A failed
total=0
rounds_failed=0
for round in $(seq 1 "$runs"); do
  log="$logs/round-$round.log"
  "${pin[@]}" ctest --test-dir build-soak -L "$labels" -j"$jobs" --timeout 300 --output-on-failure >"$log" 2>&1
  status=$?
  count=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#' "$log")
  total=$((total + count))
  names=$(sed -nE 's/^[[:space:]]*[0-9]+ - (.*) \([^()]*\)$/\1/p' "$log")
  if [ "$status" -ne 0 ]; then
    rounds_failed=$((rounds_failed + 1))
    echo "round $round: failed: $(echo "$names" | tr '\n' ' ')" >&2
    while IFS= read -r name; do
      [ -n "$name" ] && failed["$name"]=$(( ${failed["$name"]:-0} + 1 ))
    done <<<"$names"
  else
    echo "round $round: $count tests passed" >&2
    rm -f "$log"
  fi
done

echo "soak: $runs rounds of the tests labelled '$labels' on ${cores:-all} cores ($jobs at once, a build beside them)"
echo "soak: $total test runs, $rounds_failed rounds with a failure"
for name in "${!failed[@]}"; do
  echo "soak: ${failed[$name]} x $name"
done | sort
[ "$rounds_failed" -eq 0 ]
