#!/usr/bin/env bash
# The demo on Wayland: weston's headless compositor, the demo on Qt's wayland platform with
# the protocol logged (WAYLAND_DEBUG), and wayland_check.py opening a dialog and pressing its
# button over AT-SPI (headless weston takes no input from outside). Checks from the log that
# the dialog's toplevel has the form's toplevel as parent, then ends the demo with SIGTERM, as
# a session does, and expects a clean end.   Usage: wayland_e2e.sh PATH_TO_DecorLabelDemo
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
demo=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ -z "${DECORLABEL_OWN_BUS:-}" ]; then
  # A private session bus for this run; the accessibility bus launcher registers on it.
  exec env DECORLABEL_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
work=$(mktemp -d)
chmod 700 "$work"
trap 'kill ${demo_pid:-} ${weston_pid:-} ${launcher:-} 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
unset DISPLAY
socket=decorlabel-wayland-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1200); do  # a minute at most, on a busy machine
  [ -S "$work/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.05
done
[ -S "$work/$socket" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$demo" 2>"$work/demo.log" &
demo_pid=$!
/usr/bin/python3 "$here/wayland_check.py" || fail "the dialog could not be opened and answered over AT-SPI"

# Requests the client sent: each toplevel's title, and the parent it gave a toplevel.
grep -E -- '-> xdg_toplevel@[0-9]+\.(set_title|set_parent)' "$work/demo.log" >"$work/toplevels.txt" || true
toplevel() { sed -n "s/.*xdg_toplevel@\([0-9]*\)\.set_title(\"$1\").*/\1/p" "$work/toplevels.txt" | head -1; }
form=$(toplevel "DecorLabel Demo")
dialog=$(toplevel Information)
[ -n "$form" ] || fail "no toplevel titled 'DecorLabel Demo' in the protocol log"
[ -n "$dialog" ] || fail "no toplevel titled 'Information' in the protocol log"
grep -q -- "-> xdg_toplevel@$dialog.set_parent(xdg_toplevel@$form)" "$work/toplevels.txt" \
  || { cat "$work/toplevels.txt" >&2; fail "the dialog (xdg_toplevel@$dialog) was not given the form (xdg_toplevel@$form) as parent"; }

kill -TERM "$demo_pid"
status=0
wait "$demo_pid" || status=$?
demo_pid=
[ "$status" = 0 ] || fail "the demo ended with status $status after SIGTERM"
# Apart from the protocol log, the demo wrote nothing: no warning of Qt's, no error of ours.
if grep -v -E '^\[ *[0-9]+\.[0-9]+\]|^ *$|XDG_RUNTIME_DIR' "$work/demo.log" >"$work/messages.txt"; then
  cat "$work/messages.txt" >&2
  fail "the demo wrote messages"
fi
echo "the dialog is the form's child on Wayland; the demo ended cleanly"
