#!/usr/bin/env bash
# Installs the built library into a temporary prefix and builds the example projects
# against it with find_package, and their first programs with one g++ line and pkg-config's
# flags, then runs them (the Qt widget example's window is checked headless).
# Then runs the installed decorlabel-render: the demo's description checks clean, and the
# tool's tests (RENDER_TESTS) run against the installed program.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR RENDER_TESTS
set -euo pipefail
build=$1
source=$2
render_tests=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# Shared libraries are found where they were installed (programs installed for /usr have no
# search path of their own).
LD_LIBRARY_PATH=$(dirname "$(find "$work/prefix" -name 'libdecorlabel_platform.*' | head -1)")
export LD_LIBRARY_PATH
cmake -S "$source/examples/hello" -B "$work/example" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/example" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$work/example/hello" --quit
# The form read from its description: fields bound before OnCreate, the parameter filled in.
shown=$(QT_QPA_PLATFORM=offscreen "$work/example/hello_form" --quit)
[ "$shown" = $'<B>Hello</B>, Ada!\rRead the <A NAME=help>help</A>.' ] \
  || { echo "hello_form showed: $shown"; exit 1; }
test -f "$work/prefix/include/DecorLabel/components/DecorLabel.h"
# Without CMake: the example built by one compiler line with pkg-config's flags.
pc_dir=$(dirname "$(find "$work/prefix" -name decorlabel.pc | head -1)")
flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs decorlabel) \
  || { echo "pkg-config does not know decorlabel"; exit 1; }
# shellcheck disable=SC2086 # the flags are words
g++ -std=c++20 "$source/examples/hello/main.cpp" -o "$work/hello_pkgconfig" $flags
QT_QPA_PLATFORM=offscreen "$work/hello_pkgconfig" --quit
# The Qt widget in a plain Qt program: its window checked headless, through CMake, and the
# program built by one compiler line with the widget's pkg-config flags.
cmake -S "$source/examples/qt-widget" -B "$work/qt-widget" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/qt-widget" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$work/qt-widget/qt_widget_check"
QT_QPA_PLATFORM=offscreen "$work/qt-widget/qt_widget" --quit
qt_flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs decorlabel-qtwidgets) \
  || { echo "pkg-config does not know decorlabel-qtwidgets"; exit 1; }
# shellcheck disable=SC2086 # the flags are words
g++ -std=c++20 -fPIC "$source/examples/qt-widget/main.cpp" "$source/examples/qt-widget/LinkWindow.cpp" \
  -o "$work/qt_widget_pkgconfig" $qt_flags
QT_QPA_PLATFORM=offscreen "$work/qt_widget_pkgconfig" --quit
render="$work/prefix/bin/decorlabel-render"
checked=$("$render" --check "$source/demo/f_main.yaml") \
  || { echo "decorlabel-render --check demo/f_main.yaml failed: $checked"; exit 1; }
[ -z "$checked" ] || { echo "decorlabel-render --check demo/f_main.yaml printed: $checked"; exit 1; }
DECORLABEL_RENDER="$render" QT_QPA_PLATFORM=offscreen "$render_tests" --gtest_brief=1
echo "installed package found and used: ok"
