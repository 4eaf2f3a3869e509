#!/usr/bin/env bash
# The shared variant of the libraries: configures and builds them as shared libraries (with
# the demo and decorlabel-render) in BUILD_DIR, checks each library's SONAME and that it exports
# the public API and none of the internals (nm -D) and that its public ABI is the recorded
# one (abidiff), installs and uses it as check_install.sh
# does, then makes the Debian packages (cpack), which lintian must find no error in, unpacks
# them into a folder and builds and runs the examples and the packaged tool from there.
# Usage: check_shared.sh SOURCE_DIR BUILD_DIR RENDER_TESTS [COMPILER_LAUNCHER]
set -euo pipefail
source=$1
build=$2
render_tests=$3
launcher=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
# Built for /usr, as the packages install it.
cmake -S "$source" -B "$build" -DBUILD_SHARED_LIBS=ON -DDECORLABEL_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_INSTALL_PREFIX=/usr \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >/dev/null
cmake --build "$build" -j2 >/dev/null
faults=0
fault() { echo "$*"; faults=$((faults + 1)); }
symbols=$(mktemp -d)
trap 'rm -rf "$symbols"' EXIT
for layer in platform utils components dialogs qtwidgets; do
  soname=$(readelf -d "$build/$layer/libdecorlabel_$layer.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = "libdecorlabel_$layer.so.0" ] || fault "libdecorlabel_$layer.so has SONAME '$soname'"
  nm -D --defined-only -C "$build/$layer/libdecorlabel_$layer.so" >"$symbols/$layer"
done
# Layer, then a name that must be exported (+) or must not be (-).
while read -r layer sign name; do
  if grep -qF -- "$name" "$symbols/$layer"; then
    [ "$sign" = + ] || fault "libdecorlabel_$layer.so exports the internal '$name'"
  else
    [ "$sign" = - ] || fault "libdecorlabel_$layer.so does not export '$name'"
  fi
done <<'TABLE'
platform + decor::platform::TControl::SetCaption(
platform + typeinfo for decor::platform::TForm
platform + decor::platform::Application
platform + decor::platform::DrawText(
platform - decor::platform::ControlAccess::
platform - decor::platform::BitmapAccess::
platform - decor::platform::PaintControl(
platform - decor::platform::CaptionAsRead(
platform - decor::platform::InstallAccessibility(
platform - decor::platform::PageTabsAccessibleFor(
platform - decor::platform::FromQtCursor(
platform - decor::platform::TCanvas::Impl
platform - decor::platform::TApplication::Impl
platform - (anonymous namespace)
platform - YAML::
components + decor::TDecorLabel::TDecorLabel(
components + decor::TURLLabel::TURLLabel(
components + decor::CheckCaption(
components - decor::TDecorLabel::Impl
components - decor::TForwardSearch
components - decor::TCaptionToken
components - (anonymous namespace)
dialogs + decor::ShowDlg(
dialogs + decor::InputStr(
dialogs - decor::RegisterDialogBitmaps(
dialogs - (anonymous namespace)
utils + decor::AddSlash(
platform + decor::platform::TWidgetHost::TWidgetHost(
platform - decor::platform::TWidgetHost::Impl
qtwidgets + decor::qt::DecorLabelWidget::heightForWidth(
qtwidgets + decor::qt::DecorLabelWidget::linkClicked(
qtwidgets + decor::qt::DecorLabelWidget::staticMetaObject
qtwidgets - decor::qt::DecorLabelWidget::SizeAt(
TABLE
[ "$faults" -eq 0 ] || exit 1
# The public ABI is the recorded one (abi/, scripts/abi.sh).
bash "$source/scripts/abi.sh" check "$build"
bash "$here/check_install.sh" "$build" "$source" "$render_tests"
echo "shared libraries exported only their public API: ok"

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
packages=("$build"/*.deb)
[ ${#packages[@]} -eq 3 ] || { echo "cpack made ${#packages[@]} packages, 3 expected"; exit 1; }
errors=$(lintian --tag-display-limit 0 "${packages[@]}" 2>&1 | grep '^E: ' || true)
[ -z "$errors" ] || { echo "lintian finds errors in the packages:"; echo "$errors"; exit 1; }
root="$symbols/root"
for deb in "${packages[@]}"; do dpkg-deb -x "$deb" "$root"; done
cmake -S "$source/examples/hello" -B "$symbols/example" -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$symbols/example" -j2 >/dev/null
# The libraries find each other in the folder by the search path, as on the system by
# their place.
LD_LIBRARY_PATH=$(dirname "$(find "$root" -name 'libdecorlabel_platform.so.0' | head -1)")
export LD_LIBRARY_PATH
QT_QPA_PLATFORM=offscreen "$symbols/example/hello" --quit
cmake -S "$source/examples/qt-widget" -B "$symbols/qt-widget" -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$symbols/qt-widget" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$symbols/qt-widget/qt_widget_check" >/dev/null
listed=$("$root/usr/bin/decorlabel-render" --list-classes)
grep -q '^## TDecorLabel$' <<<"$listed" || { echo "the packaged decorlabel-render does not list the classes"; exit 1; }
echo "Debian packages made, clean for lintian, and used from a folder: ok"
