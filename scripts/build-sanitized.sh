#!/usr/bin/env bash
# Configures and builds the project in ./build-asan with clang under AddressSanitizer (with
# LeakSanitizer) and UndefinedBehaviorSanitizer, plus libFuzzer's coverage instrumentation, so
# that one build serves the sanitizer test run and the fuzz programs. Further arguments are
# CMake options (scripts/test.sh adds -DDECORLABEL_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 and line tables only: the sanitizers' usual choice, quicker to build than -O2 -g, and
# assertions stay on.
CC=clang CXX=clang++ exec bash scripts/build.sh build-asan \
  -DCMAKE_BUILD_TYPE=Sanitize "-DCMAKE_CXX_FLAGS_SANITIZE=-O1 -gline-tables-only" \
  -DDECORLABEL_BUILD_FUZZ=ON \
  "-DCMAKE_CXX_FLAGS=$sanitizers -fsanitize=fuzzer-no-link" \
  "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitizers" "$@"
