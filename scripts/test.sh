#!/usr/bin/env bash
# Builds the project and runs every test twice: first the normal build (unit and GUI tests
# headless on Qt's offscreen platform, end-to-end tests of the demo under Xvfb), then the
# sanitizer build (AddressSanitizer with LeakSanitizer, UndefinedBehaviorSanitizer) running the
# same suite plus a bounded libFuzzer run of every fuzz entry. Ends with one pass/fail summary
# of both runs and exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
started=$(date +%s)
passed=0
failed=0
status=0

# Runs ctest in build folder $1 with the further arguments; adds its counts to the totals.
run_suite() {
  local folder=$1
  shift
  (cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 900 "$@") \
    2>&1 | tee "$folder/ctest.log"
  local result=${PIPESTATUS[0]}
  local summary total failures
  summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$folder/ctest.log" | tail -1)
  if [ -z "$summary" ]; then
    echo "No test summary found in $folder"
    failed=$((failed + 1))
    status=1
    return
  fi
  total=$(echo "$summary" | grep -Eo 'out of [0-9]+' | grep -Eo '[0-9]+')
  failures=$(echo "$summary" | grep -Eo '[0-9]+ tests failed' | grep -Eo '[0-9]+')
  passed=$((passed + total - failures))
  failed=$((failed + failures))
  [ "$result" -eq 0 ] || status=1
}

# Any compiler warning fails the build, in both builds.
strict=-DDECORLABEL_WARNINGS_AS_ERRORS=ON

if bash scripts/build.sh build "$strict"; then
  run_suite build
else
  echo "Build failed"
  failed=$((failed + 1))
  status=1
fi

echo
echo "== Sanitizer build: AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer =="
if bash scripts/build-sanitized.sh "$strict"; then
  # Leaks of the system libraries (fontconfig, Wayland) are theirs; nothing of ours is
  # suppressed, and the suppressions are not listed (programs that must end without a word
  # would otherwise print the list).
  # Normal run only: the install test, which builds an uninstrumented example against the
  # libraries, and the demo under memcheck.
  normal_only='install_and_build_example|install_shared_and_build_example|api_reference_documents_every_public_name'
  # Memcheck is a checker of its own and cannot run a sanitized program.
  normal_only+='|demo_end_to_end_memcheck'
  ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0 \
    run_suite build-asan -E "$normal_only"
else
  echo "Sanitizer build failed"
  failed=$((failed + 1))
  status=1
fi

echo
echo "Whole run took $(( ($(date +%s) - started) / 60 )) min"
echo "Summary: $passed passed, $failed failed"
exit "$status"
