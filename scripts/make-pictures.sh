#!/usr/bin/env bash
# Renders the README's pictures into docs/ (building first), and writes docs/form-classes.md: the demo's four pages with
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
# The list of the classes a form description may name (checked by the tests).
"$render" --list-classes >docs/form-classes.md
page=1
for sheet in TabSheet1 TabSheet4 TabSheet2 TabSheet3; do
  "$render" demo/f_main.yaml --page "$sheet" --param p1=PARAM -o "docs/demo_page$page.png"
  page=$((page + 1))
done
"$folder/tools/render_samples" docs/samples.png
# The two text renderings side by side (desktop, the default, then classic), a label at
# device pixel ratio 2, and text without blanks wrapping.
sample='<B>Informative label</B> with <U>underline</U>, <COLOR=Maroon>colour</COLOR> and a <A NAME=x>link</A>'
"$render" -w 260 --background clWhite -c "$sample" -o "$folder/desktop_text.png"
"$render" -w 260 --background clWhite --text classic -c "$sample" -o "$folder/classic_text.png"
convert "$folder/desktop_text.png" "$folder/classic_text.png" -background white -splice 10x0 +append -chop 10x0 -strip \
  docs/text_renderings.png
"$render" -w 260 --background clWhite --scale 2 -c "$sample" -o docs/scale2.png
"$render" -w 200 --background clWhite --font "Noto Sans CJK JP" --font-size 10 \
  -c '<B>日本語</B>の文章は空白なしで折り返されます。<BR>中文句子也在字符之间换行，<A NAME=x>链接</A>也一样。' -o docs/cjk.png
"$render" docs/forms/right_to_left.yaml -o docs/right_to_left.png
"$folder/tools/render_dialogs" docs
"$folder/tools/render_links" docs
bash scripts/run-on-xvfb.sh "$folder/tools/render_links" --screen docs
echo "Pictures written to docs/"
