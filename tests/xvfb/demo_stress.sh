#!/usr/bin/env bash
# The real window under Xvfb, used as an impatient user would:
#  1. 5,000 Ctrl+clicks queued quickly on "Chercher": the program must still answer and,
#     asked to close, exit with code 0;
#  2. 20 demonstrations nested by Ctrl+clicks, then a close request: prints the time from
#     the request to the program's exit;
#  3. rounds of a demonstration started, Alt+O while it runs: the file dialog must show and
#     close on Escape (odd rounds) or on the window system's close request (even ones), then
#     Alt+S (during a demonstration it saves nothing; a save dialog, if the demonstration
#     ended first, is closed too); then a close request that must succeed.
# Usage: demo_stress.sh PROGRAM [CLICKS] [NESTED] [ROUNDS]
set -euo pipefail
program=$(readlink -f "${1:?usage: demo_stress.sh PROGRAM [CLICKS] [NESTED] [ROUNDS]}")
clicks=${2:-5000}
nested=${3:-20}
rounds=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/xvfb.sh"
start_xvfb 1700x1200

# Ctrl+clicks "Chercher" n times, as fast as the X server takes them.
# (mousemove --sync waits for a motion, which a pointer already there never makes: it is
# moved away first.)
ctrl_clicks() {
    xdotool mousemove 0 0
    xdotool mousemove --sync "$search_x" "$search_y"
    xdotool keydown ctrl click --repeat "$1" --delay 1 1 keyup ctrl
}

# Sends a close request and waits for the exit; sets ms to the milliseconds it took, and
# fails unless the program exits with code 0 within 60 s of the request, measured by the
# clock, not by counting sleeps. (Not in a subshell: only this shell can wait for the
# program.)
close_and_wait() {
    local start end code=0 deadline
    /usr/bin/python3 "$here/close_window.py" "$window"
    start=$(date +%s%N)
    deadline=$((start + 60 * 1000000000))
    while kill -0 "$pid" 2>/dev/null && [ "$(date +%s%N)" -lt "$deadline" ]; do
        sleep 0.01
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "no exit within a minute of the close request" >&2
        kill -9 "$pid"
        exit 1
    fi
    end=$(date +%s%N)
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || { echo "exit code $code" >&2; exit 1; }
    ms=$(((end - start) / 1000000))
}

start_program
ctrl_clicks "$clicks"
# Still answering: the window is there and takes a close request.
xdotool getwindowname "$window" >/dev/null
close_and_wait
echo "$clicks Ctrl+clicks: still answering, closed with exit code 0 $ms ms after the close request"

start_program
ctrl_clicks "$nested"
sleep 1
close_and_wait
echo "$nested nested demonstrations: exit $ms ms after the close request"

# Milliseconds since the epoch.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The program's shown window whose title starts with the text, or nothing. (--all: by
# default xdotool takes a window matching any one condition, here any of the program's.)
shown_window() {
    xdotool search --all --onlyvisible --pid "$pid" --name "^$1" 2>/dev/null | head -n 1 || true
}

# Waits up to 20 s for the window whose title starts with the text to show (want=shown) or
# to go (want=gone); sets found to the window and waited to the milliseconds it took, or
# fails with the message.
wait_window() {
    local start deadline
    start=$(now_ms)
    deadline=$((start + 20000))
    while :; do
        found=$(shown_window "$1")
        if [ "$2" = shown ] && [ -n "$found" ]; then break; fi
        if [ "$2" = gone ] && [ -z "$found" ]; then break; fi
        [ "$(now_ms)" -lt "$deadline" ] || { echo "$3" >&2; exit 1; }
        sleep 0.02
    done
    waited=$(($(now_ms) - start))
}

# Keys go to the window that has the input focus. Without a window manager, windowactivate
# has nobody to ask (and --sync waits for ever); windowfocus sets the focus itself.
focus() { xdotool windowfocus --sync "$1"; }

start_program
open_total=0 open_max=0 close_total=0 close_max=0
ctrl_clicks 1
for round in $(seq "$rounds"); do
    focus "$window"
    xdotool keydown ctrl click 1 keyup ctrl
    sleep 0.2
    xdotool key alt+o
    wait_window "Ouvrir un fichier" shown "round $round: Alt+O during a demonstration showed no file dialog within 20 s"
    open_total=$((open_total + waited))
    [ "$waited" -le "$open_max" ] || open_max=$waited
    if [ $((round % 2)) -eq 1 ]; then
        focus "$found"
        xdotool key Escape
    else
        /usr/bin/python3 "$here/close_window.py" "$found"
    fi
    wait_window "Ouvrir un fichier" gone "round $round: the file dialog took no Escape or close request within 20 s"
    close_total=$((close_total + waited))
    [ "$waited" -le "$close_max" ] || close_max=$waited
    focus "$window"
    xdotool key alt+s
    sleep 0.3
    saving=$(shown_window "Enregistrer")
    if [ -n "$saving" ]; then
        focus "$saving"
        xdotool key Escape
        wait_window "Enregistrer" gone "round $round: the save dialog took no Escape within 20 s"
    fi
done
close_and_wait
echo "$rounds rounds of Alt+O and Alt+S during a demonstration: the file dialog showed after $((open_total / rounds)) ms on average (at most $open_max ms) and went $((close_total / rounds)) ms after Escape or a close request (at most $close_max ms); closed with exit code 0 $ms ms after the close request"
