#!/usr/bin/env bash
# The real window under Xvfb, used as an impatient user would:
#  1. 5,000 Ctrl+clicks queued quickly on "Chercher": the program must still answer and,
#     asked to close, exit with code 0;
#  2. 20 demonstrations nested by Ctrl+clicks, then a close request: prints the time from
#     the request to the program's exit.
# Usage: demo_stress.sh PROGRAM [CLICKS] [NESTED]
set -euo pipefail
program=$(readlink -f "${1:?usage: demo_stress.sh PROGRAM [CLICKS] [NESTED]}")
clicks=${2:-5000}
nested=${3:-20}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/xvfb.sh"
start_xvfb 1700x1200

# Ctrl+clicks "Chercher" n times, as fast as the X server takes them.
ctrl_clicks() {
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
