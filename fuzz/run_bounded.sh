#!/usr/bin/env bash
# Runs one libFuzzer program for a bounded time on a working copy of its seed corpus (so that
# the inputs it adds stay out of the tree). Fails on any finding (crash, broken invariant,
# sanitizer report, leak, timeout, memory limit) and leaves the input in FINDINGS_DIR:
#   run_bounded.sh FUZZER CORPUS_DIR SECONDS FINDINGS_DIR [libFuzzer options...]
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3 findings=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$corpus"/. "$work"/
mkdir -p "$findings"
"$fuzzer" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$work"
