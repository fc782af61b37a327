#!/usr/bin/env bash
# Configures a Release build of the programs (no tests, benchmarks or fuzz
# targets), builds what the main job needs into build/bin (the map editor, the
# command-line tool that writes the bundled sample game, the supplied data),
# writes the sample game and starts the map editor on it. `cmake --build build`
# builds the other editors and the manual in the same folder.
# Without a display the program runs offscreen, saves a screenshot of its main
# window and prints where.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
# A compiler cache makes a second build of the same sources nearly free.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWOLF_BUILD_TESTS=OFF -DWOLF_BUILD_BENCH=OFF \
  -DWOLF_FUZZ=OFF "${launcher[@]}" >/dev/null
cmake --build build --target brakmir wolfdata wolf_data

program=build/bin/brakmir
sample=build/sample-game
build/bin/wolfdata sample-game "$sample"
game_file="$sample/GAMEMAPS.WL6"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$game_file"
fi
mkdir -p build/screenshots
QT_QPA_PLATFORM=offscreen "$program" "$game_file" --screenshot "$PWD/build/screenshots/$(basename "$program").png"
