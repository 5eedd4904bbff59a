#!/usr/bin/env bash
# The bench's Windows row: delvoran.exe against the floor (floor.cpp, a bare
# window with one line of text) built for Windows the same way, both started
# under Wine on a private Xvfb, in alternating order, N rounds (5 by
# default). Reports the medians of the time to the first frame and of the
# peak resident memory, and their ratios.
#
#   tools/in-release.sh trixie bench/windows.sh [N]
#
# Needs the static Qt of `tools/build-windows.sh qt`. One wineserver is kept
# running for the whole run, so a start measures the program, not Wine's own
# start; the memory is that of the Linux process Wine runs the program in,
# Wine's share alike for both.
set -euo pipefail

rounds=${1:-5}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [rounds]" >&2; exit 2; }
bench_dir=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$bench_dir")
work=$root/build/windows
build=$work/bench
toolchain=$root/tools/windows/toolchain.cmake

qt=$(dirname "$(find "$work" -maxdepth 2 -path "$work/qt-*/.delvoran-built" | sort | tail -n 1)")
[ -e "$qt/.delvoran-built" ] || { echo "no static Qt in $work: run tools/build-windows.sh qt first" >&2; exit 1; }

windows_build() {  # source folder, build folder, target, cmake options...
  local source=$1 folder=$2 target=$3
  shift 3
  cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DDELVORAN_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" "$@" >/dev/null
  cmake --build "$folder" --target "$target" >"$folder.log" 2>&1 || { tail -n 30 "$folder.log"; exit 1; }
}

echo "Building delvoran.exe (reporting its first frame) and floor.exe in $build"
mkdir -p "$build"
cmake -S "$root" -B "$work/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDELVORAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$work/host-tools" --target delvoran_pack_pictures >/dev/null
windows_build "$root" "$build/game" delvoran -DDELVORAN_BUILD_TESTS=OFF -DDELVORAN_REPORT_FIRST_FRAME=ON \
  -DDELVORAN_HOST_TOOLS="$work/host-tools"
windows_build "$bench_dir" "$build/floor" floor

export WINEPREFIX HOME WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d DISPLAY
WINEPREFIX=$(mktemp -d)/prefix HOME=$(dirname "$WINEPREFIX")
Xvfb :57 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
DISPLAY=:57
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$HOME"' EXIT
mkdir "$WINEPREFIX"
wineserver -p  # stays up between the programs
wineboot --init >/dev/null 2>&1
sleep 1

# One start: prints "first-frame-ms peak-MiB". Wine hands the program this
# environment, DELVORAN_EXEC_NS with it.
measure() {
  local line first=
  exec {report}< <(DELVORAN_EXEC_NS=$(date +%s%N) exec wine "$1" 2>&1 & echo "pid $!")
  read -r -u "$report" line
  local pid=${line#pid }
  while read -r -t 30 -u "$report" line; do
    [[ $line == "first-frame-ms "* ]] && { first=${line#first-frame-ms }; break; }
  done
  [ -n "$first" ] || { echo "no first frame from $1" >&2; exit 1; }
  sleep 2  # settled, as a player would first look at it
  awk -v first="$first" '/^VmHWM:/ { printf "%s %.1f\n", first, $2 / 1024 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  exec {report}<&-
}

game=$build/game/src/delvoran.exe floor=$build/floor/floor.exe
: >"$build/game.txt"
: >"$build/floor.txt"
for ((round = 1; round <= rounds; round++)); do
  if ((round % 2)); then order=(game floor); else order=(floor game); fi
  for program in "${order[@]}"; do
    measure "${!program}" >>"$build/$program.txt"
  done
  echo "round $round: game $(tail -n 1 "$build/game.txt"), floor $(tail -n 1 "$build/floor.txt")"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row() {  # figure, column, limit
  local game floor
  game=$(cut -d' ' -f"$2" "$build/game.txt" | median)
  floor=$(cut -d' ' -f"$2" "$build/floor.txt" | median)
  awk -v n="$1" -v g="$game" -v f="$floor" -v l="$3" \
    'BEGIN { printf "| %s | %s | %s | %.2f | %s |\n", n, g, f, g / f, (g / f <= l) ? "PASS" : "MISS" }'
}
echo
echo "Windows under Wine, $rounds rounds, medians:"
echo "| figure | game | floor | ratio | target |"
echo "|---|---|---|---|---|"
row "time to first frame (ms)" 1 1.10
row "peak resident memory (MiB)" 2 1.05
