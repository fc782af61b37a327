#!/usr/bin/env bash
# Makes sure the Debian packages that build and test the editors are present
# (DOSBox, xdotool and ImageMagick run the DOS game for the game-run tests).
# As root it installs what is missing; otherwise it prints the one command to run.
set -euo pipefail

packages=(cmake ninja-build g++ clang clang-format qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libgl-dev
          pkg-config libadplug-dev ccache appstream dpkg-dev
          dosbox xdotool imagemagick)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run this once, then try again:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
