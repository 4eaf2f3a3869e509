#!/usr/bin/env bash
# Installs the built library into a temporary prefix and builds the example project
# against it with find_package, then runs the example.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$source/examples/hello" -B "$work/example" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/example" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$work/example/hello" --quit
# The form read from its description: fields bound before OnCreate, the parameter filled in.
shown=$(QT_QPA_PLATFORM=offscreen "$work/example/hello_form" --quit)
[ "$shown" = $'<B>Hello</B>, Ada!\rRead the <A NAME=help>help</A>.' ] \
  || { echo "hello_form showed: $shown"; exit 1; }
test -f "$work/prefix/include/DecorLabel/components/DecorLabel.h"
echo "installed package found and used: ok"
