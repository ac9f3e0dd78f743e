#!/usr/bin/env bash
# Builds the tool, builds the demo project (once) and opens it in the tool.
# Extra arguments go to the tool, e.g.  scripts/run.sh --headless --script FILE
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
build="${VELTRANE_BUILD_DIR:-build}"
demo="${VELTRANE_DEMO_DIR:-$HOME/.local/share/veltrane/demo}"
if [ ! -f "$demo/aliases" ]; then
  "$build/tools/veltrane-db" demo "$demo"
fi
export VELTRANE_ALIASES="$demo/aliases"
exec "$build/src/veltrane" "$@"
