#!/usr/bin/env bash
# Builds the benchmarks in ./build-bench (installing what they need, Pango included) and runs
# the side-by-side comparison: bash scripts/bench.sh [rounds] [case-name-filter] [ours | ours-classic]
set -euo pipefail
cd "$(dirname "$0")/.."
DECORLABEL_BENCH=1 bash scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECORLABEL_BUILD_BENCH=ON \
  -DDECORLABEL_BUILD_TESTS=OFF -DDECORLABEL_BUILD_DEMO=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target peers label_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/peers "$@"
