#!/usr/bin/env bash
# End-to-end test of the demo program in a real X server (Xvfb): the URL label turns to the
# hot colour under the mouse, shows its tooltip, and a click hands its address to the desktop
# opener.
# Usage: demo_e2e.sh PATH_TO_DecorLabelDemo
set -euo pipefail
demo=$1
work=$(mktemp -d)
trap 'kill ${demo_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The desktop opener is xdg-open; a stand-in records what it is asked to open.
mkdir -p "$work/bin"
cat > "$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened.log"
STUB
chmod +x "$work/bin/xdg-open"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

PATH="$work/bin:$PATH" XDG_CURRENT_DESKTOP= "$demo" &
demo_pid=$!
wid=$(timeout 20 xdotool search --sync --name "DecorLabel Demo" | head -1) || fail "no demo window"
sleep 1

read -r wx wy < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

# Pixels of the URL label "Show home page" at (84, 28), 83 x 13, in a colour.
count_colour() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "90x16+$((wx + 84))+$((wy + 26))" +repage txt:- \
    | grep -ci "$1" || true
}

highlight=$(count_colour '#0078D7')
[ "$highlight" -gt 10 ] || fail "URL label not drawn in the highlight colour ($highlight pixels)"

# Top-level windows of the demo that are on screen.
viewable_windows() {
  xwininfo -root -children | awk '/"DecorLabelDemo"/{print $1}' | while read -r id; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"
  done | sort
}
before=$(viewable_windows)

xdotool mousemove --window "$wid" 110 34
sleep 0.5
hot=$(count_colour '#0066CC')
[ "$hot" -gt 10 ] || fail "URL label not hot under the mouse ($hot pixels)"

# Resting on the label brings up its tooltip: a new window on screen.
sleep 1.5
tooltip=$(comm -13 <(echo "$before") <(viewable_windows))
[ -n "$tooltip" ] || fail "no tooltip appeared over the URL label"

xdotool click 1
for _ in $(seq 50); do [ -s "$work/opened.log" ] && break; sleep 0.1; done
grep -qx 'https://www.example.com/decorlabel/' "$work/opened.log" 2>/dev/null \
  || fail "click did not ask the opener to open the address: $(cat "$work/opened.log" 2>/dev/null)"

xdotool mousemove --window "$wid" 400 300
sleep 0.5
back=$(count_colour '#0078D7')
[ "$back" -gt 10 ] || fail "URL label did not return to the highlight colour"

echo "demo end-to-end: hover colour, tooltip, click to opener, leave: ok"
