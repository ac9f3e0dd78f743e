#!/usr/bin/env bash
# Runs each fuzz target (all, or those named) for SECONDS, starting from its corpus
# fuzz/corpus/<name>/ and keeping what it learns in build-asan/fuzz/<name>/. An input
# that fails is written to build-asan/fuzz/<name>-failures/: fix the cause and add the
# input to fuzz/corpus/<name>/, where ctest replays it.
#   scripts/fuzz.sh SECONDS [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}"
shift
names=("$@")
if ((${#names[@]} == 0)); then
  for dir in fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
scripts/build-sanitizers.sh --target "${names[@]/#/fuzz_}"
build="${VELTRANE_ASAN_BUILD_DIR:-build-asan}"
failed=()
for name in "${names[@]}"; do
  work="$build/fuzz/$name"
  mkdir -p "$work" "$work-failures"
  log="$work.log"
  if "$build/fuzz/fuzz_$name" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -artifact_prefix="$work-failures/" >"$log" 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
  else
    tail -n 40 "$log"
    echo "fuzz $name: FAILED, input kept in $work-failures/"
    failed+=("$name")
  fi
done
((${#failed[@]} == 0)) || { echo "fuzz targets that failed: ${failed[*]}"; exit 1; }
