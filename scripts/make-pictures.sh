#!/usr/bin/env bash
# Renders the README's pictures into docs/ (building first): the demo's four pages with
# decorlabel-render from the demo's form description; the sample labels, the dialogs and the
# keyboard links, formatted ellipsis and desktop colours, built in code, with render_samples,
# render_dialogs and render_links; and the formatted ellipsis's tooltip, a window of its own,
# read from the screen of an X server started for it.   make-pictures.sh [BUILD_FOLDER]
# (default ./build)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
bash scripts/build.sh "$folder"
render=$folder/tools/decorlabel-render
# The demo fills its parameter p1 from the edit box below the label, which holds PARAM.
page=1
for sheet in TabSheet1 TabSheet4 TabSheet2 TabSheet3; do
  "$render" demo/f_main.yaml --page "$sheet" --param p1=PARAM -o "docs/demo_page$page.png"
  page=$((page + 1))
done
"$folder/tools/render_samples" docs/samples.png
"$folder/tools/render_dialogs" docs
"$folder/tools/render_links" docs
bash scripts/run-on-xvfb.sh "$folder/tools/render_links" --screen docs
echo "Pictures written to docs/"
