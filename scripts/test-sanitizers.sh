#!/usr/bin/env bash
# Builds the tool and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/build-sanitizers.sh) and runs every test there. Any sanitizer report fails
# the run, also one from a process a test starts, or one a test's own checks let pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build-sanitizers.sh
build="${VELTRANE_ASAN_BUILD_DIR:-build-asan}"
reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  cat "$reports"/*
  echo "sanitizer reports: $(ls "$reports" | wc -l), shown above"
  exit 1
fi
exit "$status"
