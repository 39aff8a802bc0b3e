#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Skips what is present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfribidi-dev libharfbuzz-dev libicu-dev libnotify-dev libbox2d-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev openssl tzdata
  fonts-dejavu-core fonts-noto-core fonts-droid-fallback fonts-noto-color-emoji fonts-nanum
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  elif command -v sudo >/dev/null 2>&1; then
    echo "install-deps: not root; please run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  else
    echo "install-deps: not root and no sudo here; as root (su -), please run:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
else
  SUDO=
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
