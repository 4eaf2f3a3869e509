#!/usr/bin/env bash
# The API reference: Doxygen's HTML of the public headers of every library, in OUTDIR
# (default build/api; open OUTDIR/html/index.html). The headers' plain comments are read as
# documentation (scripts/doc-comments.py). Fails, listing them, when Doxygen warns: a public
# class or function without a comment, or a comment Doxygen cannot read.
# Usage: api-docs.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v doxygen >/dev/null || { echo "api-docs.sh needs doxygen (scripts/install-deps.sh installs it)"; exit 1; }
out=$(mkdir -p "${1:-build/api}" && cd "${1:-build/api}" && pwd)
warnings="$out/warnings.txt"
rm -f "$warnings"
inputs=""
for layer in platform utils components dialogs qtwidgets; do inputs+=" $layer/include"; done
doxygen - >/dev/null <<CONFIG
PROJECT_NAME = DecorLabel
PROJECT_NUMBER = $(sed -n 's/^project(DecorLabel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
PROJECT_BRIEF = "Formatted labels, dialogs and form descriptions for Qt desktops"
OUTPUT_DIRECTORY = $out
INPUT = $inputs
FILE_PATTERNS = *.h
RECURSIVE = YES
STRIP_FROM_PATH = $PWD
STRIP_FROM_INC_PATH = $PWD/platform/include $PWD/utils/include $PWD/components/include $PWD/dialogs/include $PWD/qtwidgets/include
FILTER_PATTERNS = *.h="python3 $PWD/scripts/doc-comments.py"
EXTRACT_ALL = NO
EXTRACT_PRIVATE = NO
EXTRACT_STATIC = YES
HIDE_UNDOC_CLASSES = NO
DISTRIBUTE_GROUP_DOC = YES
JAVADOC_AUTOBRIEF = YES
MARKDOWN_SUPPORT = YES
AUTOLINK_SUPPORT = NO
WARN_IF_UNDOCUMENTED = YES
WARN_IF_DOC_ERROR = YES
WARN_NO_PARAMDOC = NO
WARN_LOGFILE = $warnings
ENABLE_PREPROCESSING = YES
MACRO_EXPANSION = YES
EXPAND_ONLY_PREDEF = YES
PREDEFINED = DECORLABEL_PLATFORM_EXPORT= DECORLABEL_UTILS_EXPORT= DECORLABEL_COMPONENTS_EXPORT= \
  DECORLABEL_DIALOGS_EXPORT= DECORLABEL_QTWIDGETS_EXPORT= DECORLABEL_PLATFORM_NO_EXPORT= \
  DECORLABEL_UTILS_NO_EXPORT= DECORLABEL_COMPONENTS_NO_EXPORT= DECORLABEL_DIALOGS_NO_EXPORT= \
  DECORLABEL_QTWIDGETS_NO_EXPORT= Q_OBJECT= signals=protected
GENERATE_HTML = YES
GENERATE_LATEX = NO
HTML_TIMESTAMP = NO
QUIET = YES
HAVE_DOT = NO
CLASS_GRAPH = NO
COLLABORATION_GRAPH = NO
INCLUDE_GRAPH = NO
INCLUDED_BY_GRAPH = NO
CONFIG
if [ -s "$warnings" ]; then
  echo "Doxygen warns about the public headers ($(wc -l <"$warnings") lines, in $warnings):"
  head -80 "$warnings"
  exit 1
fi
echo "API reference in $out/html/index.html"
