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

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM
# A settings folder of its own: the pictures do not depend on the user's settings.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

"$program" "$points" >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Lacunex$' | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# "Chercher", second button from the left in the bar along the window's bottom.
search_x=$((X + 4 + 151 + 67))
search_y=$((Y + HEIGHT - 4 - 58 + 9 + 20))

xdotool mousemove --sync "$search_x" "$search_y" click 1 mousemove 0 0
sleep 0.6
import -window "$window" "$out/result.png"

xdotool mousemove --sync "$search_x" "$search_y" keydown ctrl click 1 keyup ctrl mousemove 0 0
sleep 4.3
import -window "$window" "$out/demonstration.png"

kill "$pid"
wait "$pid" 2>/dev/null || true
echo "made $out/result.png and $out/demonstration.png"
