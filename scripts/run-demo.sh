#!/usr/bin/env bash
# Builds the project and starts the demo program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the demo on a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a build/demo/DecorLabelDemo "$@"
fi
exec build/demo/DecorLabelDemo "$@"
