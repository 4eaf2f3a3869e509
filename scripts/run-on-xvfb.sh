#!/usr/bin/env bash
# Runs a program in a fresh X server of its own (Xvfb, 1024x768 unless XVFB_SCREEN gives another
# WIDTHxHEIGHTxDEPTH, no window manager) on Qt's X11 platform, and stops the server afterwards.
#   run-on-xvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail
work=$(mktemp -d)
# The server is waited for: one still shutting down would remove the socket of the next
# server that took the same display number.
stop_xvfb() {
  if [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; then wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop_xvfb EXIT
# A display number drawn at random rather than the lowest free one: a server of another test,
# still shutting down beside this one, removes its socket late and would remove this server's
# if this one had just taken its number. A number in use makes Xvfb end at once: another is
# drawn.
for _ in $(seq 20); do
  display=$((100 + RANDOM % 900))
  [ -e "/tmp/.X$display-lock" ] && continue
  : >"$work/display"
  Xvfb ":$display" -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  # Xvfb writes its display number once it accepts clients.
  for _ in $(seq 1200); do  # a minute at most, on a busy machine
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$work/display" ] && break
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
[ -s "$work/display" ] || { echo "run-on-xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
