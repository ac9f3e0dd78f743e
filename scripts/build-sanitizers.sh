#!/usr/bin/env bash
# Configures and builds the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer,
# and the fuzz targets) with clang into build-asan/ (or $VELTRANE_ASAN_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VELTRANE_ASAN_BUILD_DIR:-build-asan}"
CC=clang CXX=clang++ cmake -S . -B "$build" -DVELTRANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
