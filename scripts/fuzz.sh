#!/usr/bin/env bash
# A fuzzing campaign: builds the libFuzzer targets, seeds each from the sample
# game (and the real game files in ../shared/gamedata when present), runs each
# for SECONDS-PER-TARGET seconds (default 60) and prints one line per target.
# Exits non-zero when any target crashed, naming the input and the command
# that reproduces it. Usage: scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET…]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=clang++ cmake -S . -B "$build" -G Ninja -DWOLF_FUZZ=ON -DWOLF_BUILD_UI=OFF -DWOLF_BUILD_TESTS=OFF \
  -DWOLF_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" >/dev/null

# ASan keeps freed memory out of use for 4 MB of later frees rather than its
# usual 256 MB. No target's input allocates more than about 300 KB, so that is
# still a dozen inputs' worth and a use after free is still caught, but the
# memory an input allocates comes from pages already mapped, and mostly from
# the cache, rather than from fresh pages, whose faults cost a third of the
# map target's time at 256 MB.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=4"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The targets that need files write them to memory where it can.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
bin=$build/bin
seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
crashes=$build/fuzz-crashes
logs=$build/fuzz-logs
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$crashes" "$logs"

# seed TARGET NAME PREFIX FILE…: one seed, the prefix bytes (printf escapes)
# followed by the files.
seed() {
  local target=$1 name=$2 prefix=$3
  shift 3
  for file in "$@"; do [[ -f $file ]] || return 0; done
  mkdir -p "$seeds/$target"
  { printf "$prefix"; cat "$@"; } >"$seeds/$target/$name"
}
byte() { printf '\\x%02x' $(($1 & 255)); }
size() { stat -c %s "$1"; }

le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

# maphead_cut HEAD KEPT: the first KEPT bytes of the MAPHEAD file HEAD, its
# other level slots empty as its last slot is (0 or all ones).
maphead_cut() {
  local head=$1 kept=$2 i
  head -c "$kept" "$head"
  for ((i = kept; i + 4 <= $(size "$head"); i += 4)); do tail -c 4 "$head"; done
}

# cut_table HEAD ENTRY-BYTES DATA LIMIT OUT-HEAD OUT-DATA: a header of offsets
# (little-endian, ENTRY-BYTES each) into DATA cut after the first entry beyond
# LIMIT bytes, and DATA cut at that entry's offset, so that it ends the last
# chunk (both whole when DATA is not larger than LIMIT).
cut_table() {
  local head=$1 width=$2 data=$3 limit=$4 cut
  cut=$(od -An -tu1 -v "$head" | tr -s ' ' '\n' | grep . |
    awk -v size="$(size "$data")" -v limit="$limit" -v w="$width" '
      { o += $1 * 256 ^ ((NR - 1) % w) }
      NR % w == 0 { n++; if (size > limit && o > limit) { cut = 1; print n, o; exit } o = 0 }
      END { if (!cut) print n, size }')
  head -c $((width * ${cut% *})) "$head" >"$5"
  head -c "${cut#* }" "$data" >"$6"
}

# cut_pages IN OUT: a page file of the first two walls and sprites and three
# sound pages of IN, the tables rebuilt for them, and a sound table of the
# sounds within those pages (zeros after them, as far as the table reached).
cut_pages() {
  local in=$1 out=$2 count sprites sounds i
  read -r count sprites sounds < <(od -An -tu2 -N6 "$in")
  local offsets=($(od -An -tu4 -v -j6 -N$((4 * count)) "$in"))
  local lengths=($(od -An -tu2 -v -j$((6 + 4 * count)) -N$((2 * count)) "$in"))
  local keep=() walls kept
  for ((i = 0; i < 2 && i < sprites; i++)); do keep+=("$i"); done
  walls=${#keep[@]}
  for ((i = sprites; i < sprites + 2 && i < sounds; i++)); do keep+=("$i"); done
  kept=${#keep[@]}
  for ((i = sounds; i < sounds + 3 && i < count - 1; i++)); do keep+=("$i"); done
  local soundPages=$((${#keep[@]} - kept))
  keep+=($((count - 1)))
  local n=${#keep[@]} at offsetTable='' lengthTable=''
  at=$((6 + 6 * n))
  for i in "${keep[@]}"; do
    offsetTable+=$(le32 "$at")
    lengthTable+=$(le16 "${lengths[i]}")
    at=$((at + lengths[i]))
  done
  local table=${offsets[count - 1]} soundTable='' w
  local words=($(od -An -tu2 -v -j"$table" "$in"))
  for ((w = 0; w + 1 < ${#words[@]}; w += 2)); do
    ((words[w + 1] > 0 && words[w] + (words[w + 1] + 4095) / 4096 <= soundPages)) || break
    soundTable+=$(le16 "${words[w]}")$(le16 "${words[w + 1]}")
  done
  {
    printf "$(le16 "$n")$(le16 "$walls")$(le16 "$kept")$offsetTable$lengthTable"
    for i in "${keep[@]::n-1}"; do
      dd if="$in" iflag=skip_bytes,count_bytes skip="${offsets[i]}" count="${lengths[i]}" status=none
    done
    printf "$soundTable"
    head -c $(($(size "$in") - table - 2 * w)) /dev/zero
  } >"$out"
}

# cut_game DIR EXT OUT: the game's files in OUT, each whole when small and
# otherwise cut to what a seed needs. The map, page-file, graphics-list,
# audio and checker targets go through a whole file per input, so a game's
# file would cost a hundred inputs (and an input past 128 KB is mapped and
# unmapped afresh by the sanitizer each time): a large GAMEMAPS gives its
# first level (its record ends with its header and "!ID!") with a MAPHEAD of
# that level alone, a large MAPTEMP the levels within its first 8 KB, a large
# VGAGRAPH or AUDIOT the chunks within their first 16 KB with their header
# entries, and a VSWAP a few pages of each kind with its sound table.
cut_game() {
  local dir=$1 ext=$2 out=$3 kind
  mkdir -p "$out"
  for kind in GAMEMAPS MAPTEMP MAPHEAD VSWAP VGAGRAPH VGAHEAD VGADICT AUDIOT AUDIOHED; do
    if [[ -f $dir/$kind.$ext ]]; then cat "$dir/$kind.$ext" >"$out/$kind.$ext"; fi
  done
  if [[ -f $out/MAPHEAD.$ext && -f $out/GAMEMAPS.$ext ]] && (($(size "$out/GAMEMAPS.$ext") > 8192)); then
    local first
    first=$(od -An -tu4 -j2 -N4 "$dir/MAPHEAD.$ext" | tr -d ' ')
    maphead_cut "$dir/MAPHEAD.$ext" 6 >"$out/MAPHEAD.$ext"
    head -c $((first + 42)) "$dir/GAMEMAPS.$ext" >"$out/GAMEMAPS.$ext"
    rm -f "$out/MAPTEMP.$ext" # it would not match the cut MAPHEAD
  elif [[ -f $out/MAPHEAD.$ext && -f $out/MAPTEMP.$ext ]] && (($(size "$out/MAPTEMP.$ext") > 8192)); then
    # A MAPTEMP level starts with its header and ends where the next starts:
    # the levels that end within 8 KB stay.
    local pointers end=1
    pointers=($(od -An -tu4 -v -j2 "$dir/MAPHEAD.$ext"))
    while ((end < ${#pointers[@]} && pointers[end] > 0 && pointers[end] <= 8192)); do end=$((end + 1)); done
    if ((end > 1)); then
      maphead_cut "$dir/MAPHEAD.$ext" $((2 + 4 * (end - 1))) >"$out/MAPHEAD.$ext"
      head -c "${pointers[end - 1]}" "$dir/MAPTEMP.$ext" >"$out/MAPTEMP.$ext"
    fi
  fi
  [[ -f $out/VGAHEAD.$ext && -f $out/VGAGRAPH.$ext ]] &&
    cut_table "$dir/VGAHEAD.$ext" 3 "$dir/VGAGRAPH.$ext" 16384 "$out/VGAHEAD.$ext" "$out/VGAGRAPH.$ext"
  [[ -f $out/AUDIOHED.$ext && -f $out/AUDIOT.$ext ]] &&
    cut_table "$dir/AUDIOHED.$ext" 4 "$dir/AUDIOT.$ext" 16384 "$out/AUDIOHED.$ext" "$out/AUDIOT.$ext"
  [[ -f $out/VSWAP.$ext ]] && cut_pages "$dir/VSWAP.$ext" "$out/VSWAP.$ext"
  return 0
}

# seed_check DIR EXT TAG: the game's files as the checker's target reads them,
# a table of 16-bit lengths in its order of kinds, then the files (each cut to
# 65535 bytes; a missing one has length 0).
seed_check() {
  local dir=$1 ext=$2 tag=$3 kind table='' files=()
  for kind in GAMEMAPS MAPTEMP MAPHEAD VSWAP VGAGRAPH VGAHEAD VGADICT AUDIOT AUDIOHED; do
    local length=0
    if [[ -f $dir/$kind.$ext ]]; then
      length=$(size "$dir/$kind.$ext")
      ((length > 65535)) && length=65535
      head -c "$length" "$dir/$kind.$ext" >"$seeds/check-$kind"
      files+=("$seeds/check-$kind")
    fi
    table+="$(byte "$length")$(byte $((length >> 8)))"
  done
  ((${#files[@]} > 0)) && seed fuzz_check "$tag" "$table" "${files[@]}"
  rm -f "$seeds"/check-*
}

# seed_game DIR EXT TAG: seeds from one game's files.
seed_game() {
  local dir=$1 ext=$2 tag=$3 f
  local cut=$seeds/cut-$tag
  cut_game "$dir" "$ext" "$cut"
  local head=$cut/AUDIOHED.$ext
  if [[ -f $head ]]; then
    local entries=$(($(size "$head") / 4))
    seed fuzz_audio "$tag" "$(byte $entries)$(byte $((entries >> 8)))" "$head" "$cut/AUDIOT.$ext"
  fi
  if [[ -f $dir/VGADICT.$ext && -f $dir/VGAGRAPH.$ext ]]; then
    # The dictionary as it stands and the start of the first chunk.
    head -c 200 "$dir/VGAGRAPH.$ext" >"$seeds/graph-start"
    seed fuzz_huffman "$tag" '\x01\x7f\x3f' "$dir/VGADICT.$ext" "$seeds/graph-start"
  fi
  if [[ -f $cut/MAPHEAD.$ext ]]; then
    # Every input is opened, saved and opened again, level by level: each
    # level gives seeds of its own, with a MAPHEAD of that level alone and
    # the map file up to the level's end (a GAMEMAPS level ends with its
    # header and "!ID!", a MAPTEMP level where the next one starts).
    local head=$cut/MAPHEAD.$ext map level next compression mapsize pointers
    mapsize=$(size "$head")
    pointers=($(od -An -tu4 -v -j2 "$head"))
    for map in GAMEMAPS MAPTEMP; do
      [[ -f $cut/$map.$ext ]] || continue
      local kind=$([[ $map == MAPTEMP ]] && echo 1 || echo 0)
      for ((level = 0; level < ${#pointers[@]}; level++)); do
        local start=${pointers[level]} end
        end=$(size "$cut/$map.$ext")
        ((start > 0 && start < end)) || continue # an empty slot
        if [[ $map == GAMEMAPS ]]; then
          end=$((start + 42))
        else
          for next in "${pointers[@]}"; do ((next > start && next < end)) && end=$next; done
        fi
        { head -c 2 "$head"; printf "$(le32 "$start")"; maphead_cut "$head" 6 | tail -c +7; } >"$seeds/map-head"
        head -c "$end" "$cut/$map.$ext" >"$seeds/map-file"
        for compression in 0 1 2; do
          seed fuzz_mapfile "$tag-$map-$level-$compression" "$(byte $((kind + 2 * compression)))$(le16 "$mapsize")" \
            "$seeds/map-head" "$seeds/map-file"
        done
      done
    done
    rm -f "$seeds/map-head" "$seeds/map-file"
  fi
  if [[ -f $cut/VGAHEAD.$ext ]]; then
    local entries=$(($(size "$cut/VGAHEAD.$ext") / 3))
    seed fuzz_vgalist "$tag" "$(byte "$entries")\x01" "$cut/VGAHEAD.$ext" "$cut/VGADICT.$ext" "$cut/VGAGRAPH.$ext"
  fi
  seed fuzz_pagefile "$tag" '' "$cut/VSWAP.$ext"
  seed_check "$cut" "$ext" "$tag"
  for f in "$dir"/*.lvl; do
    [[ -f $f ]] && seed fuzz_lvl "$tag-$(basename "$f")" '\x02' "$f"
  done
  for f in "$dir"/*.wav; do
    [[ -f $f ]] && seed fuzz_wav "$tag-$(basename "$f")" '' "$f"
  done
  # The picture targets repeat the colours of their input over the whole
  # picture: 256 colours (the first 768 bytes of a file) are as many as a
  # palette holds, and each more costs a search of the palette.
  for f in "$dir"/*.bmp; do
    [[ -f $f ]] || continue
    head -c 768 "$f" >"$seeds/colours"
    seed fuzz_pagepicture "$tag-wall-$(basename "$f")" '\x0f\x3f\x3f\x00' "$seeds/colours"
    seed fuzz_pagepicture "$tag-sprite-$(basename "$f")" '\x87\x3f\x3f\x02' "$seeds/colours"
    seed fuzz_graphpicture "$tag-$(basename "$f")" '\x01\x3f\x00\x3f\x10\x40' "$seeds/colours"
  done
  rm -f "$seeds/colours"
  return 0
}

# Our own sample game, with a level file, sounds and pictures exported from it.
sample=$build/fuzz-sample
rm -rf "$sample"
wolfdata() { ASAN_OPTIONS=detect_leaks=0 "$bin/wolfdata" "$@" >/dev/null; }
wolfdata sample-game "$sample"
wolfdata maps export-level "$sample/GAMEMAPS.WL6" 1 "$sample/level1.lvl"
wolfdata vswap export "$sample/VSWAP.WL6" "$sample/export"
cp "$sample"/export/*.wav "$sample"/ 2>/dev/null || true
find "$sample/export" -name '*.bmp' | head -4 | xargs -r cp -t "$sample"
seed_game "$sample" WL6 sample
seed_game "$sample/maptemp" WL6 sample-maptemp

# The real game files, at run time only.
real=${WOLF_GAMEDATA:-../shared/gamedata/wl1}
if [[ -d $real ]]; then
  seed_game "$real" WL1 real
fi

# The supplied text files.
# A definitions file is read, written and looked up line by line, all of it
# per input: its pieces of 32 lines take the same paths at a fortieth of the
# cost.
for f in data/BRAKMIR/*.txt; do
  split -l 32 -d "$f" "$seeds/definitions-"
  for piece in "$seeds"/definitions-*; do
    seed fuzz_definitions "$(basename "$f" .txt)-${piece##*-}" '' "$piece"
    rm "$piece"
  done
done
seed fuzz_classes normal.inf '' data/BRAKMIR/normal.inf
for f in data/SELUNTA/*.txt; do seed fuzz_descriptions "$(basename "$f")" '\x6a\x00\x50\x00\x40' "$f"; done
for f in data/palettes/*; do [[ -f $f ]] && seed fuzz_palette "$(basename "$f")" '' "$f"; done

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for fuzzer in "$bin"/fuzz_*; do targets+=("$(basename "$fuzzer")"); done
fi

failed=0
total=0
# The processor seconds this shell's children have used: on a shared machine
# executions per processor second say more than per second of the clock.
# (`times` runs in this shell: in a command substitution it would count the
# subshell's children only.)
children_cpu() {
  times >"$logs/times"
  awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$logs/times"
}
line() { printf '%-18s %12s %10s %10s %9s %9s %8s\n' "$@"; }
line target executions "per second" "per cpu s" coverage "new units" crashes
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target" "$seeds/$target"
  dirs=("$corpus/$target" "$seeds/$target")
  [[ -d fuzz/corpus/$target ]] && dirs+=("fuzz/corpus/$target")
  log=$logs/$target.log
  # A map file input costs a level's work for every level it holds, so its
  # inputs grow no larger than its largest seed (a level or two), whatever
  # the committed inputs measure; longer ones are read cut to that size, and
  # the tests hold the faults they found.
  options=()
  if [[ $target == fuzz_mapfile ]]; then
    options=(-max_len="$(find "$seeds/$target" -type f -printf '%s\n' | sort -n | tail -1)")
  fi
  status=0
  children_cpu >"$logs/cpu-before"
  "$bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${options[@]}" -artifact_prefix="$crashes/$target-" "${dirs[@]}" >"$log" 2>&1 || status=$?
  children_cpu >"$logs/cpu-after"
  cpu=$(awk -v a="$(cat "$logs/cpu-before")" -v b="$(cat "$logs/cpu-after")" 'BEGIN { printf "%.1f", b - a }')
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  added=$(sed -n 's/^stat::new_units_added: *//p' "$log" | tail -1)
  edges=$(sed -n 's/.*DONE *cov: *\([0-9]*\).*/\1/p' "$log" | tail -1)
  crashed=0
  [[ $status -ne 0 ]] && crashed=1
  per_cpu=$(awk -v r="${runs:-0}" -v c="$cpu" 'BEGIN { printf "%d", (c > 0 ? r / c : 0) }')
  line "$target" "${runs:-?}" "${rate:-?}" "$per_cpu" "${edges:-?}" "${added:-?}" "$crashed"
  total=$((total + ${runs:-0}))
  if [[ $status -ne 0 ]]; then
    failed=1
    input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    echo "  $target crashed (exit status $status); its output ends:"
    grep -v '^stat::' "$log" | tail -40 | sed 's/^/    /'
    echo "  input:     ${input:-see $log}"
    echo "  reproduce: $bin/$target ${input:-INPUT}"
  fi
done
echo "total executions: $total"
rm -rf "${TMPDIR:-/tmp}"/wolffuzz-*
exit "$failed"
