#!/usr/bin/env bash
# Builds the project and runs every test: unit and GUI tests headless on Qt's offscreen
# platform, end-to-end tests of the demo under Xvfb. Ends with a pass/fail summary.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh || { echo "Build failed"; echo "0 passed, 1 failed"; exit 1; }
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 600 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' ctest.log | tail -1)
total=$(echo "$summary" | grep -Eo 'out of [0-9]+' | grep -Eo '[0-9]+')
failed=$(echo "$summary" | grep -Eo '[0-9]+ tests failed' | grep -Eo '[0-9]+')
echo
echo "Summary: $((${total:-0} - ${failed:-0})) passed, ${failed:-0} failed"
[ -n "$summary" ] || { echo "No test summary found"; exit 1; }
exit "$status"
