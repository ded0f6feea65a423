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

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1700x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

# Starts the program and waits for its window; sets pid and window.
start() {
    "$program" >/dev/null 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Lacunex$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the window did not show" >&2; exit 1; }
    sleep 0.5
}

# Ctrl+clicks "Chercher" n times, as fast as the X server takes them.
ctrl_clicks() {
    # The button's middle: bar at the window's bottom, "Chercher" second from the left.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + 4 + 151 + 67)) $((Y + HEIGHT - 4 - 58 + 9 + 20))
    xdotool keydown ctrl click --repeat "$1" --delay 1 1 keyup ctrl
}

# Sends a close request and waits for the exit; sets ms to the milliseconds it took and
# fails unless the program exits with code 0 within a minute. (Not in a subshell: only
# this shell can wait for the program.)
close_and_wait() {
    local start end code=0
    start=$(date +%s%N)
    /usr/bin/python3 "$here/close_window.py" "$window"
    for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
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

start
ctrl_clicks "$clicks"
# Still answering: the window is there and takes a close request.
xdotool getwindowname "$window" >/dev/null
close_and_wait
echo "$clicks Ctrl+clicks: still answering, closed with exit code 0 after $ms ms"

start
ctrl_clicks "$nested"
sleep 1
close_and_wait
echo "$nested nested demonstrations: exit $ms ms after the close request"
