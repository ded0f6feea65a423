#!/usr/bin/env bash
# Measures a window program under Xvfb: time from start until its window is visible,
# CPU share while it idles, and peak resident memory. Prints one line per run.
# Usage: measure-window.sh PROGRAM WINDOW-TITLE [RUNS] [IDLE-SECONDS]
set -euo pipefail
program=$1
title=$2
runs=${3:-5}
idle=${4:-20}
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for run in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        sleep 0.005
    done
    visible=$(date +%s%N)
    sleep 2
    before=$(cpu_ticks "$pid")
    sleep "$idle"
    after=$(cpu_ticks "$pid")
    peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v r="$run" -v s="$start" -v v="$visible" -v b="$before" -v a="$after" \
        -v t="$ticks" -v i="$idle" -v m="$peak_kb" 'BEGIN {
        printf "run %d: visible after %.0f ms, idle CPU %.2f %%, peak RSS %.1f MiB\n",
               r, (v - s) / 1e6, 100 * (a - b) / t / i, m / 1024 }'
done
