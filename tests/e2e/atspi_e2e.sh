#!/usr/bin/env bash
# The demo under a screen reader's eyes: a session bus and the accessibility bus of its own,
# the demo on an X server (Xvfb) with its accessibility on, and atspi_check.py reading it over
# AT-SPI as a screen reader does.   Usage: atspi_e2e.sh PATH_TO_DecorLabelDemo
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
demo=$1
if [ -z "${DBUS_SESSION_BUS_ADDRESS_OWN:-}" ]; then
  # A private session bus for this run; the accessibility bus launcher registers on it.
  exec env DBUS_SESSION_BUS_ADDRESS_OWN=1 bash "$here/../../scripts/run-on-xvfb.sh" \
    dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill ${demo_pid:-} $launcher 2>/dev/null || true' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$demo" &
demo_pid=$!
/usr/bin/python3 "$here/atspi_check.py"
