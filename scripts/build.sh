#!/usr/bin/env bash
# Configures and builds the project (installing missing packages first):
#   build.sh [FOLDER [CMAKE_OPTIONS...]]    (FOLDER defaults to ./build)
# Uses ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift $(( $# > 0 ? 1 : 0 ))
bash scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$folder" "${launcher[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" \
  >/dev/null
cmake --build "$folder" -j"$(nproc)"
