#!/usr/bin/env bash
# The demo as a screen-reader user hears it: Orca (Debian's `orca`) on an X server of its own
# with a window manager (openbox), a private session and accessibility bus; orca_check.py
# starts the demo, types keys with xdotool and checks what Orca says after each.
# Usage: orca_e2e.sh PATH_TO_DecorLabelDemo
# With ORCA_KEEP=DIR, Orca's logs are copied to DIR at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DECORLABEL_ORCA_SESSION:-}" ]; then
  exec env DECORLABEL_ORCA_SESSION=1 bash "$here/../../scripts/run-on-xvfb.sh" \
    dbus-run-session -- bash "$0" "$@"
fi
work=$(mktemp -d)
pids=()
# Orca and the launcher may not end on SIGTERM while a program they talk to hangs.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
cleanup() {
  for p in "${pids[@]}"; do stop "$p"; done
  if [ -n "${ORCA_KEEP:-}" ]; then mkdir -p "$ORCA_KEEP" && cp "$work"/*.log "$ORCA_KEEP"/; fi
  rm -rf "$work"
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# A window mapped while the window manager starts may never be shown: the demo starts once it runs.
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

# Orca with its default settings (a home of its own) and no speech server. What it says is read
# from its speech log, written as it speaks (its debug log, kept too, is written in blocks).
# Orca's speech-dispatcher client is kept from loading: starting a server can hang on a machine
# without sound.
mkdir -p "$work/home" "$work/hooks"
echo 'raise ImportError("no speech server while testing")' >"$work/hooks/speechd.py"
cat >"$work/hooks/sitecustomize.py" <<'EOF'
import logging
import os

# Each utterance Orca logs, flushed at once, ended by a record separator.
_speech = logging.FileHandler(os.environ["ORCA_SPEECH_LOG"], encoding="utf-8")
_speech.setFormatter(logging.Formatter("%(message)s\x1e"))
logging.getLogger("speech").addHandler(_speech)
EOF
export ORCA_SPEECH_LOG=$work/speech.log
: >"$ORCA_SPEECH_LOG"
PYTHONPATH=$work/hooks HOME=$work/home \
  orca --replace --debug-file="$work/orca-debug.log" >"$work/orca.out" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/orca_check.py" "$1"
