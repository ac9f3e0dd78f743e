#!/usr/bin/env bash
# Builds the tool and runs every test (headless; the Qt tests run offscreen), then
# runs them again under the sanitizers and each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${VELTRANE_BUILD_DIR:-build}" --output-on-failure --timeout 300 -j "$(nproc)"
scripts/test-sanitizers.sh
scripts/fuzz.sh "${VELTRANE_FUZZ_SECONDS:-20}"
