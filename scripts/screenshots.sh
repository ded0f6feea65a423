#!/usr/bin/env bash
# Makes the README's pictures of the real window under Xvfb, from a fixed positions
# file: a search result (docs/screenshots/result.png) and a step of the demonstration
# (docs/screenshots/demonstration.png). Builds the program first when needed.
# Usage: scripts/screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ $# -ge 1 ]; then
    program=$(readlink -f "$1")
else
    bash scripts/setup-deps.sh test
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DLACUNEX_BUILD_TESTS=OFF -DLACUNEX_BUILD_BENCH=OFF >/dev/null
    cmake --build build/release -j "$(nproc)" --target lacunex
    program=$root/build/release/src/app/lacunex
fi
points=$root/docs/screenshots/points.csv
out=$root/docs/screenshots

source "$root/tests/xvfb/xvfb.sh"
start_xvfb 1600x1200
# A settings folder of its own: the pictures do not depend on the user's settings.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

start_program "$points"
sleep 0.5

xdotool mousemove --sync "$search_x" "$search_y" click 1 mousemove 0 0
sleep 0.6
import -window "$window" "$out/result.png"

xdotool mousemove --sync "$search_x" "$search_y" keydown ctrl click 1 keyup ctrl mousemove 0 0
sleep 4.3
import -window "$window" "$out/demonstration.png"

kill "$pid"
wait "$pid" 2>/dev/null || true
echo "made $out/result.png and $out/demonstration.png"
