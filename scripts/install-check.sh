#!/usr/bin/env bash
# Checks a finished build as a user gets it (CI runs this after the tests):
# installs it into a temporary prefix, validates the AppStream metainfo, and
# runs each installed program offscreen with a temporary HOME on a copy of
# the shareware game: each editor opens its file, wolfdata saves a change to
# each, each editor opens the changed file. Nothing may be written under the
# prefix. Then builds the Debian package, installs it with dpkg -i, takes a
# screenshot with /usr/bin/brakmir and removes the package again.
# Usage: scripts/install-check.sh [BUILD-DIR]   (default build-test)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-test}
game_data=${WOLF_GAMEDATA:-../shared/gamedata/wl1}
tmp=$(mktemp -d)
package_installed=0
cleanup() {
  [ "$package_installed" -eq 1 ] && dpkg -r wolf-editors >/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for metainfo in "$prefix"/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"
done
listing() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
listing >"$tmp/before"

export HOME=$tmp/home QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
game=$tmp/game
cp -r "$game_data" "$game"
chmod -R u+w "$game"
# The palette remembered, as after a first opening (GRIMBOL asks for it otherwise).
work=$HOME/.local/share/wolf-editors
mkdir -p "$work"
printf '%s\r\n\r\n\r\n%s\r\n\r\n\r\n' "$game/VGAGRAPH.WL1" "$prefix/share/wolf-editors/palettes/wolfenstein.pal" >"$work/wt.ini"

# open BIN: each editor opens its file of the game and saves a picture of its window.
open_all() {
  local bin=$1 editor file
  for editor in brakmir:GAMEMAPS selunta:VSWAP grimbol:VGAGRAPH pavolti:AUDIOT; do
    file=$game/${editor#*:}.WL1
    "$bin/${editor%%:*}" "$file" --screenshot "$tmp/${editor%%:*}.png" >/dev/null
    [ -s "$tmp/${editor%%:*}.png" ] || { echo "${editor%%:*} made no screenshot of $file"; exit 1; }
    rm "$tmp/${editor%%:*}.png"
  done
}
open_all "$prefix/bin"
wolfdata() { "$prefix/bin/wolfdata" "$@" >/dev/null; }
changed=$tmp/changed
wolfdata maps save "$game/GAMEMAPS.WL1" --compression rlew --out "$changed"
wolfdata vswap export "$game/VSWAP.WL1" "$tmp/pages"
wolfdata vswap replace "$game/VSWAP.WL1" wall 1 "$tmp/pages/wall0000.bmp" --out "$changed"
wolfdata vga export "$game/VGAGRAPH.WL1" "$tmp/chunks"
wolfdata vga replace "$game/VGAGRAPH.WL1" 4 "$tmp/chunks/chunk0003.bmp" --out "$changed" --yes
wolfdata audio export "$game/AUDIOT.WL1" "$tmp/audio"
wolfdata audio replace "$game/AUDIOT.WL1" 1 "$tmp/audio/chunk0000.bin" --out "$changed"
cp "$changed"/* "$game"/
open_all "$prefix/bin"

listing >"$tmp/after"
if ! diff "$tmp/before" "$tmp/after"; then
  echo "The installed programs wrote under the prefix $prefix (lines above)"
  exit 1
fi
for file in maplog.txt vswplog.txt vgalog.txt audilog.txt; do
  [ -f "$work/$file" ] || { echo "No $file in the per-user work folder $work"; exit 1; }
done
head -1 "$work/wt.ini" | grep -q "$game/AUDIOT.WL1" || { echo "wt.ini in $work names another game"; exit 1; }
echo "Installed programs ran from $prefix and kept their work files in \$HOME/.local/share/wolf-editors."

# The Debian package, installed for real: as root only.
if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: the Debian package is left untried."
  exit 0
fi
(cd "$build" && cpack -G DEB -B "$tmp/package" >/dev/null)
dpkg -i "$tmp"/package/wolf-editors_*.deb >/dev/null
package_installed=1
/usr/bin/brakmir "$game/GAMEMAPS.WL1" --screenshot "$tmp/deb.png" >/dev/null
[ -s "$tmp/deb.png" ] || { echo "/usr/bin/brakmir made no screenshot"; exit 1; }
man -w wolfdata >/dev/null 2>&1 || [ -f /usr/share/man/man1/wolfdata.1.gz ] || [ -f /usr/share/man/man1/wolfdata.1 ] ||
  { echo "The package installed no wolfdata man page"; exit 1; }
echo "The Debian package installed with dpkg -i and /usr/bin/brakmir ran."
