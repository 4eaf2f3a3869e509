#!/usr/bin/env bash
# Runs a test program where Qt's accessibility comes on, as under a screen reader: on an X
# server (Xvfb) with a session bus and an accessibility bus of its own, the program's
# accessibility always on. Tests that need it (they see DECORLABEL_ACCESSIBILITY_BUS) wait for
# it; elsewhere they are skipped.   on_accessibility_bus.sh PROGRAM [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DECORLABEL_ACCESSIBILITY_BUS:-}" ]; then
  exec env DECORLABEL_ACCESSIBILITY_BUS=1 bash "$here/../../scripts/run-on-xvfb.sh" \
    dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
