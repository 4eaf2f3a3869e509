#!/usr/bin/env bash
# End-to-end test of the demo program in a real X server (Xvfb): the window with its icon,
# every page reached by real clicks on its tab, a link that reports its name in a dialog, the
# URL label's hot colour, tooltip and opener, and dialog buttons whose result the form shows.
# Places come from demo_layout, which lays the same form description out headless.
# Usage: demo_e2e.sh PATH_TO_DecorLabelDemo PATH_TO_demo_layout
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] || [ -z "${DECORLABEL_OWN_X:-}" ]; then
  exec env DECORLABEL_OWN_X=1 bash "$here/../../scripts/run-on-xvfb.sh" bash "$0" "$@"
fi
demo=$1
layout=$2
work=$(mktemp -d)
trap 'kill ${demo_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# DEMO_WRAPPER runs the demo under a checker (e.g. valgrind); everything then takes longer.
wrapper=${DEMO_WRAPPER:-}
slow=${E2E_SLOWDOWN:-1}
# Seconds to wait for each thing to show: generous, since a machine busy with other work
# may take many seconds for a step that takes milliseconds on an idle one. Only a failure
# waits this long.
patience=$((60 * slow))

# shellcheck source=wait_for.sh
. "$here/wait_for.sh"

QT_QPA_PLATFORM=offscreen "$layout" places > "$work/places.txt" || fail "demo_layout could not lay the form out"
# "X Y W H" of a control, tab or link as demo_layout printed it.
place() { awk -v key="$1" '{k=$1; for (i=2; i<=NF-4; i++) k=k" "$i} k==key {print $(NF-3), $(NF-2), $(NF-1), $NF; exit}' "$work/places.txt"; }
centre() { read -r x y w h < <(place "$1"); [ -n "${h:-}" ] || fail "no place for $1"; echo $((x + w / 2)) $((y + h / 2)); }

# The desktop opener is xdg-open; a stand-in records what it is asked to open.
mkdir -p "$work/bin"
cat > "$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened.log"
STUB
chmod +x "$work/bin/xdg-open"


PATH="$work/bin:$PATH" XDG_CURRENT_DESKTOP= $wrapper "$demo" &
demo_pid=$!
wid=$(timeout $patience xdotool search --sync --onlyvisible --name '^DecorLabel Demo$' | head -1) \
  || fail "no window captioned DecorLabel Demo"
read -r wx wy < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window shows no 32 x 32 icon"

# Number of pixels of a colour inside a control (or "X Y W H") on screen.
count_colour() {
  local x y w h
  read -r x y w h < <(place "$1")
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${w}x${h}+$((wx + x))+$((wy + y))" +repage txt:- \
    | grep -ci "$2" || true
}
has_colour() { [ "$(count_colour "$1" "$2")" -ge "$3" ]; }
# Waits for at least $3 pixels of colour $2 in $1; otherwise fails with $4 and what was seen.
expect_colour() {
  wait_for "$patience" has_colour "$1" "$2" "$3" \
    || fail "$4 (after ${patience} s: $(count_colour "$1" "$2") pixels of $2 in $1, expected $3 or more)"
}

click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
click() { click_at $(centre "$1"); }

# A visible top-level window captioned exactly $1.
dialog() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
dialog_shown() { [ -n "$(dialog "$1")" ]; }
dialog_gone() { [ -z "$(dialog "$1")" ]; }
# The titles of the visible windows, for a failure's message.
visible_titles() {
  xdotool search --onlyvisible --name '' 2>/dev/null | while read -r id; do
    name=$(xdotool getwindowname "$id" 2>/dev/null) && [ -n "$name" ] && printf "'%s' " "$name"
  done
}
# Keys go to the focused window: wait until the dialog has the focus before typing to it.
dialog_ready() { [ -n "$(dialog "$1")" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(dialog "$1")" ]; }
# Waits for the dialog titled $1 (opened $3) to take the focus, presses key $2 in it and waits
# for it to close.
answer_dialog() {
  wait_for $patience dialog_shown "$1" || fail "no $1 dialog $3 (visible: $(visible_titles))"
  wait_for $patience dialog_ready "$1" \
    || fail "the $1 dialog never took the focus (focus on window $(xdotool getwindowfocus 2>/dev/null))"
  xdotool key "$2"
  wait_for $patience dialog_gone "$1" || fail "the $1 dialog did not close on $2 (visible: $(visible_titles))"
}

# First page: the memo (white) below the sample label.
expect_colour Memo '#FFFFFF' 5000 "first page not showing"

# A named link of the sample label reports its name in an information dialog.
click "LINK lblTest detail"
answer_dialog Information Return "after clicking a named link"

# Every page by a real click on its tab, each recognised by what only it shows.
click "TAB 1"
expect_colour DecorLabel5 '#FFFFE1' 5000 "page 'Various TDecorLabel' not shown"
click "TAB 2"
expect_colour lbURL1 '#0078D7' 10 "page 'URL Labels' not shown"

# The URL label turns hot under the mouse, shows its tooltip and opens its address.
viewable_windows() {
  xwininfo -root -children | awk '/"DecorLabelDemo"/{print $1}' | while read -r id; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && echo "$id"
  done | sort
}
before=$(viewable_windows)
xdotool mousemove --window "$wid" $(centre lbURL1)
expect_colour lbURL1 '#0066CC' 10 "URL label not hot under the mouse"
new_window() { [ -n "$(comm -13 <(echo "$before") <(viewable_windows))" ]; }
wait_for $patience new_window || fail "no tooltip appeared over the URL label (visible: $(visible_titles))"
xdotool click 1
wait_for $patience test -s "$work/opened.log" || fail "click did not reach the opener"
grep -qx 'https://www.example.com/decorlabel/' "$work/opened.log" \
  || fail "opener got $(cat "$work/opened.log")"
xdotool mousemove --window "$wid" 5 5
expect_colour lbURL1 '#0078D7' 10 "URL label did not return to its colour"

click "TAB 3"
expect_colour eInputStr '#FFFFFF' 500 "page 'Dialogs' not shown"

# lRes shows what a dialog returned: compared with the same label drawn headless.
lres_shows() {
  local x y w h
  read -r x y w h < <(place lRes)
  read -r w h < <(identify -format '%w %h' "$work/lres-$1.png")
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "${w}x${h}+$((wx + x))+$((wy + y))" +repage "$work/lres-shot.png"
  [ "$(compare -metric AE "$work/lres-$1.png" "$work/lres-shot.png" null: 2>&1)" = 0 ]
}
for result in 7 6; do
  QT_QPA_PLATFORM=offscreen "$layout" label lRes "$result" "$work/lres-$result.png" || fail "cannot draw lRes"
done

click btDlgQ
answer_dialog Question alt+n "from DlgQ()"
wait_for $patience lres_shows 7 \
  || fail "lRes does not show 7 after No ($(compare -metric AE "$work/lres-7.png" "$work/lres-shot.png" null: 2>&1) pixels differ)"

click btDlgQ2
answer_dialog Question alt+y "from DlgQ2()"
wait_for $patience lres_shows 6 \
  || fail "lRes does not show 6 after Yes ($(compare -metric AE "$work/lres-6.png" "$work/lres-shot.png" null: 2>&1) pixels differ)"

click Button7
answer_dialog Error Return "from ShowErr()"

click Button4
answer_dialog Caption Escape "from InputStr()"

click "TAB 0"
expect_colour Memo '#FFFFFF' 5000 "back to the first page failed"

kill -0 "$demo_pid" || fail "the demo ended on its own"

# The close box of the main window ends the program, cleanly.
/usr/bin/python3 "$here/close_window.py" "$wid"
demo_ended() { ! kill -0 "$demo_pid" 2>/dev/null; }
# On a busy machine a first close request has been seen to go unanswered now and then (the
# demo idle in its event loop, its window still shown): the request is made once more after a
# while, and that is said, so that it shows in the test's output.
if ! wait_for $((15 * slow)) demo_ended; then
  echo "NOTE: the demo did not end on the first close request within $((15 * slow)) s; asking again" >&2
  /usr/bin/python3 "$here/close_window.py" "$wid"
fi
# What the demo is doing when it does not end: its threads' stacks.
demo_stacks() {
  gdb -p "$demo_pid" -batch -ex "thread apply all bt 15" 2>/dev/null | grep -E '^(Thread|#)' | head -120
}
wait_for $patience demo_ended \
  || fail "the demo did not end when its window was closed (visible: $(visible_titles)); its threads:
$(demo_stacks)"
status=0
wait "$demo_pid" || status=$?
demo_pid=
[ "$status" -eq 0 ] || fail "the demo ended with status $status"
echo "demo end-to-end: icon, four pages, named link dialog, URL label hover/tooltip/opener, DlgQ/DlgQ2 results in lRes, error and input dialogs, close box ends the program: ok"
