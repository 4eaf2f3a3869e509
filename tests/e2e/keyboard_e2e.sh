#!/usr/bin/env bash
# Keys sent the moment the demo's window appears reach it, on a busy machine: 20 times over,
# the demo is started while two processes keep both cores busy (as a compile does), and as
# soon as its window is visible, Ctrl+Tab three times and Enter are typed without waiting;
# the Dialogs page's universal dialog (ShowDlg, titled by the program's name) must open.
# Usage: keyboard_e2e.sh PATH_TO_DecorLabelDemo   (runs in an X server of its own)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
demo=$1
if [ -z "${DISPLAY:-}" ] || [ -z "${DECORLABEL_OWN_X:-}" ]; then
  exec env DECORLABEL_OWN_X=1 bash "$here/../../scripts/run-on-xvfb.sh" bash "$0" "$@"
fi
fail() { echo "FAIL: $*" >&2; exit 1; }
load=()
trap 'kill ${demo_pid:-} "${load[@]}" 2>/dev/null || true' EXIT
for _ in 1 2; do
  (while :; do :; done) &
  load+=($!)
done

# shellcheck source=wait_for.sh
. "$here/wait_for.sh"
dialog_open() { xdotool search --onlyvisible --name '^DecorLabelDemo$' >/dev/null 2>&1; }

tries=20
for try in $(seq "$tries"); do
  "$demo" 2>/dev/null &
  demo_pid=$!
  timeout 60 xdotool search --sync --onlyvisible --name '^DecorLabel Demo$' >/dev/null \
    || fail "try $try: no window captioned DecorLabel Demo"
  xdotool key ctrl+Tab ctrl+Tab ctrl+Tab Return
  wait_for 60 dialog_open || fail "try $try: the keys typed as the window appeared opened no dialog (after 60 s)"
  kill "$demo_pid"
  wait "$demo_pid" || true
  demo_pid=
done
echo "$tries of $tries tries opened the dialog"
