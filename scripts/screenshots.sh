#!/usr/bin/env bash
# Makes the README's pictures of the real window under Xvfb, from a fixed positions
# file: a search result (docs/screenshots/result.png), a step of the demonstration
# (docs/screenshots/demonstration.png), the "Complexité" window once it measured
# (docs/screenshots/complexity.png), the "Explications" panel beside a paused
# demonstration (docs/screenshots/explanation.png), a question of the exercise (F4)
# beside the panel (docs/screenshots/exercise.png), and the demonstration's step in the
# English window (docs/screenshots/demonstration-en.png). Builds the program first when
# needed.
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
start_xvfb 2000x1200
# A settings folder of its own: the pictures do not depend on the user's settings.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

# Prints the id of the program's shown window whose title starts with the given text,
# waiting up to 5 s for it. (xdotool's own name pattern does not match accented titles:
# the names are compared here.)
shown_window() {
    local w
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null); do
            if [[ $(xdotool getwindowname "$w") == "$1"* ]]; then
                echo "$w"
                return
            fi
        done
        sleep 0.1
    done
    echo "the $1 window did not show" >&2
    exit 1
}

# The README's pictures show the French window, whatever the machine's language.
export LANGUAGE=fr
start_program "$points"
sleep 0.5

xdotool mousemove --sync "$search_x" "$search_y" click 1 mousemove 0 0
sleep 0.6
import -window "$window" "$out/result.png"

xdotool mousemove --sync "$search_x" "$search_y" keydown ctrl click 1 keyup ctrl mousemove 0 0
sleep 4.3
import -window "$window" "$out/demonstration.png"

# Escape ends the demonstration; F3 then opens "Complexité", which measures at once.
# It is raised above the main window, since the screen's pixels are what is taken.
xdotool windowfocus --sync "$window" key Escape key F3
lab=$(shown_window "Complexité")
xdotool windowraise "$lab"
sleep 3
import -window "$lab" "$out/complexity.png"

# F3 closes "Complexité". The main window goes to the screen's corner and the
# "Explications" panel (F2) beside it; a demonstration then runs and is paused at a step.
xdotool windowfocus --sync "$lab" key F3
xdotool windowmove --sync "$window" 0 0
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"
main_w=$WIDTH main_h=$HEIGHT panel_w=780
xdotool windowfocus --sync "$window" key F2
panel=$(shown_window "Explications")
xdotool windowmove --sync "$panel" "$main_w" 0
xdotool windowsize --sync "$panel" "$panel_w" "$main_h"
sleep 0.3
xdotool mousemove --sync $((4 + 151 + 67)) $((main_h - 4 - 58 + 9 + 20)) \
        keydown ctrl click 1 keyup ctrl mousemove "$main_w" "$main_h"
sleep 2.9
xdotool windowfocus --sync "$window" key space
sleep 0.8
import -window root -crop "$((main_w + panel_w))x${main_h}+0+0" +repage "$out/explanation.png"

# Escape ends the demonstration; F4 starts the exercise beside the panel. The first
# question is answered with End (the border), wrongly; Space asks the second, whose
# interval the picture shows.
xdotool windowfocus --sync "$window" key Escape
sleep 0.3
xdotool key F4
sleep 0.3
xdotool key End
sleep 0.3
xdotool key space
sleep 0.5
import -window root -crop "$((main_w + panel_w))x${main_h}+0+0" +repage "$out/exercise.png"

kill "$pid"
wait "$pid" 2>/dev/null || true

# One picture of the English window: a step of the demonstration, as demonstration.png.
export LANGUAGE=en
start_program "$points"
sleep 0.5
xdotool mousemove --sync "$search_x" "$search_y" keydown ctrl click 1 keyup ctrl mousemove 0 0
sleep 4.3
import -window "$window" "$out/demonstration-en.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "made $out/result.png, $out/demonstration.png, $out/complexity.png," \
     "$out/explanation.png, $out/exercise.png and $out/demonstration-en.png"
