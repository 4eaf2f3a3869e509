#!/usr/bin/env bash
# Every focus stop of the demo shows the focus: in a real X server with a window manager, each
# page is reached by Ctrl+Tab and Tab walks once round its focus stops (as many as demo_layout
# counts by walking the same form headless); after each key the screen must change. A stop
# where the screen stays as it was is one a keyboard user cannot see, and fails the test,
# named by its page and step.
# Usage: focus_walk_e2e.sh PATH_TO_DecorLabelDemo PATH_TO_demo_layout
# (runs in an X server of its own; QT_SCALE_FACTOR is passed on to both programs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] || [ -z "${DECORLABEL_OWN_X:-}" ]; then
  exec env DECORLABEL_OWN_X=1 bash "$here/../../scripts/run-on-xvfb.sh" bash "$0" "$@"
fi
demo=$1
layout=$2
work=$(mktemp -d)
trap 'kill ${demo_pid:-} ${wm_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Seconds to wait for each thing to show: generous for a machine busy with other work; only a
# failure waits this long.
patience=60

# shellcheck source=wait_for.sh
. "$here/wait_for.sh"

QT_QPA_PLATFORM=offscreen "$layout" stops > "$work/stops.txt" || fail "demo_layout could not walk the form"
pages=$(wc -l < "$work/stops.txt")
[ "$pages" -gt 0 ] || fail "demo_layout counted no pages"

# The window manager gives the demo's window the input focus, as on a desktop.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "$patience" wm_running \
  || fail "openbox did not start ($(kill -0 $wm_pid 2>/dev/null && echo running || echo ended)): $(cat "$work/openbox.log")"

XDG_CURRENT_DESKTOP= "$demo" 2>/dev/null &
demo_pid=$!
wid=$(timeout $patience xdotool search --sync --onlyvisible --name '^DecorLabel Demo$' | head -1) \
  || fail "no window captioned DecorLabel Demo"
demo_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
wait_for "$patience" demo_active || fail "the demo's window did not become active"

shot() { import -window "$wid" "$1"; }
# Number of pixels that differ between two screenshots.
changed() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# Waits until the screen differs from $1, then until it has settled (two shots alike, or the
# caret's blinking keeps it from settling for a second), and leaves the last shot in $2.
await_change() {
  local deadline=$((SECONDS + patience))
  while :; do
    shot "$2"
    [ "$(changed "$1" "$2")" != 0 ] && break
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  local settle=$((SECONDS + 1))
  while [ "$SECONDS" -le "$settle" ]; do
    shot "$work/again.png"
    [ "$(changed "$2" "$work/again.png")" = 0 ] && return 0
    mv "$work/again.png" "$2"
  done
}

# The walk starts from what the window shows once it has painted (two shots alike).
shot "$work/before.png"
settled() {
  shot "$work/again.png"
  [ "$(changed "$work/before.png" "$work/again.png")" = 0 ] && return 0
  mv "$work/again.png" "$work/before.png"
  return 1
}
wait_for "$patience" settled || fail "the demo's window did not settle after it showed"
for page in $(seq 0 $((pages - 1))); do
  read -r _ index count < <(sed -n "$((page + 1))p" "$work/stops.txt")
  if [ "$page" -gt 0 ]; then
    xdotool key ctrl+Tab
    await_change "$work/before.png" "$work/after.png" || fail "Ctrl+Tab to page $index changed nothing"
    mv "$work/after.png" "$work/before.png"
  fi
  for step in $(seq "$count"); do
    xdotool key Tab
    await_change "$work/before.png" "$work/after.png" \
      || fail "page $index, Tab $step of $count: the focus moved and no pixel changed"
    mv "$work/after.png" "$work/before.png"
  done
  echo "page $index: $count focus stops, each one seen"
done
