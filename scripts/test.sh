#!/usr/bin/env bash
# Builds the tool and runs every test (headless; the Qt tests run offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${VELTRANE_BUILD_DIR:-build}" --output-on-failure --timeout 300 -j "$(nproc)"
