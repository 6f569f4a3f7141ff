#!/usr/bin/env bash
# Installs the build and test dependencies from Debian's packages, only when
# some are missing. Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev
  # Qt Charts; its CMake package needs the OpenGL modules' development files
  qt6-charts-dev libqt6opengl6-dev
  libfmt-dev nlohmann-json3-dev libcli11-dev libabsl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # make fuzz: clang 16 (14 cannot compile the standard library's ranges),
  # its libFuzzer runtime and llvm-symbolizer for readable reports
  clang-16 libclang-rt-16-dev llvm-16
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando dependências: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  run() { sudo "$@"; }
fi
export DEBIAN_FRONTEND=noninteractive
run apt-get update -q
run apt-get install -y -q --no-install-recommends "${missing[@]}"
