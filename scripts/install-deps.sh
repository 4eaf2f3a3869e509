#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test DecorLabel.
# Idempotent: only missing packages are installed. Runs as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libyaml-cpp-dev libfribidi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fonts-noto-cjk fontconfig
  xvfb xauth xdotool xclip x11-utils imagemagick python3-xlib python3-yaml valgrind gdb openbox
  at-spi2-core dbus-daemon python3-pyatspi orca
  weston qt6-wayland
  clang libclang-rt-14-dev
  dpkg-dev fakeroot file lintian abigail-tools
  doxygen
)
# Pango is compared with in the benchmarks only (scripts/bench.sh sets DECORLABEL_BENCH).
if [ -n "${DECORLABEL_BENCH:-}" ]; then
  packages+=(libpango1.0-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
