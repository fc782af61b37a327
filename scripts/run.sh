#!/usr/bin/env bash
# Builds the editors (Release) into build/bin, writes the bundled sample game
# and starts the main program on it. Without a display the program runs
# offscreen, saves a screenshot of its main window and prints where.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build

program=build/bin/brakmir
sample=build/sample-game
build/bin/wolfdata sample-game "$sample"
game_file="$sample/GAMEMAPS.WL6"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$game_file"
fi
mkdir -p build/screenshots
QT_QPA_PLATFORM=offscreen "$program" "$game_file" --screenshot "$PWD/build/screenshots/$(basename "$program").png"
