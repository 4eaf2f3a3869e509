#!/usr/bin/env bash
# A program under a screen reader's eyes: a session bus and the accessibility bus of its own,
# the program on an X server (Xvfb) with its accessibility on, and a check (atspi_check.py for
# the demo) reading it over AT-SPI as a screen reader does; the program's standard output is
# in the file APP_OUTPUT for the check.
# Usage: atspi_e2e.sh PATH_TO_PROGRAM [CHECK_SCRIPT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
demo=$1
check=${2:-$here/atspi_check.py}
if [ -z "${DBUS_SESSION_BUS_ADDRESS_OWN:-}" ]; then
  # A private session bus for this run; the accessibility bus launcher registers on it.
  exec env DBUS_SESSION_BUS_ADDRESS_OWN=1 bash "$here/../../scripts/run-on-xvfb.sh" \
    dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
# A window manager gives the keyboard back to the main window when a dialog closes, as on a
# desktop; it is there once it names itself on the root window.
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
wm=$!
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
APP_OUTPUT=$(mktemp)
export APP_OUTPUT
# A program that stopped answering may not end on SIGTERM either: it is killed after a while.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
trap 'stop "${demo_pid:-}"; stop "$wm"; stop "$launcher"; rm -f "$APP_OUTPUT"' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$demo" >"$APP_OUTPUT" &
demo_pid=$!
/usr/bin/python3 "$check"
