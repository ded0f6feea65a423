#!/usr/bin/env bash
# Compares the program's start-up with a bare Qt window's in one run, on a display of its
# own (Xvfb): the two are started in turn, RUNS times each, and each start is timed until
# its window is visible, then its peak resident memory read once it has painted. Prints
# every start, then the fastest and the median start of each and their ratio. An earlier
# build of the program, when given, is started in the same rounds for comparison.
# Usage: measure-startup.sh BUILD-DIRECTORY [RUNS] [EARLIER-PROGRAM]
#   e.g. bench/measure-startup.sh build/rel 7
set -euo pipefail
build=${1:?usage: measure-startup.sh BUILD-DIRECTORY [RUNS] [EARLIER-PROGRAM]}
runs=${2:-7}
earlier=${3:-}
program="$build/src/app/lacunex"
bare="$build/bench/lacunex_bare_window"
for file in "$program" "$bare" ${earlier:+"$earlier"}; do
    [ -x "$file" ] || { echo "no program at $file" >&2; exit 1; }
done

# A display of its own, kept up between the programs.
source "$(dirname "$0")/../tests/xvfb/xvfb.sh"
start_xvfb 1920x1080

# The same language for both, whatever the caller's.
export LC_ALL=C.UTF-8 LANGUAGE=

# One start: prints the milliseconds until the window is visible and the peak memory in KiB.
start_once() {
    local file=$1 title=$2 start visible pid peak
    start=$(date +%s%N)
    "$file" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        sleep 0.002
    done
    visible=$(date +%s%N)
    sleep 1
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((visible - start) / 1000000)) $peak"
}

mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

program_times=()
bare_times=()
earlier_times=()
program_peak=0
bare_peak=0
earlier_peak=0
for run in $(seq "$runs"); do
    read -r ms peak < <(start_once "$program" Lacunex)
    program_times+=("$ms")
    program_peak=$((peak > program_peak ? peak : program_peak))
    read -r bare_ms bare_kib < <(start_once "$bare" BareWindow)
    bare_times+=("$bare_ms")
    bare_peak=$((bare_kib > bare_peak ? bare_kib : bare_peak))
    line=$(printf 'start %d: lacunex %4d ms, %s MiB   bare window %4d ms, %s MiB' \
        "$run" "$ms" "$(mib "$peak")" "$bare_ms" "$(mib "$bare_kib")")
    if [ -n "$earlier" ]; then
        read -r earlier_ms earlier_kib < <(start_once "$earlier" Lacunex)
        earlier_times+=("$earlier_ms")
        earlier_peak=$((earlier_kib > earlier_peak ? earlier_kib : earlier_peak))
        line+=$(printf '   earlier %4d ms, %s MiB' "$earlier_ms" "$(mib "$earlier_kib")")
    fi
    echo "$line"
done

# The fastest and the median of a list of numbers.
fastest() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {
    print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

p_fast=$(fastest "${program_times[@]}")
b_fast=$(fastest "${bare_times[@]}")
p_median=$(median "${program_times[@]}")
b_median=$(median "${bare_times[@]}")
awk -v pf="$p_fast" -v bf="$b_fast" -v pm="$p_median" -v bm="$b_median" \
    -v pp="$program_peak" -v bp="$bare_peak" -v n="$runs" 'BEGIN {
    printf "fastest of %d: lacunex %d ms, bare window %d ms: %.2fx\n", n, pf, bf, pf / bf
    printf "median of %d:  lacunex %g ms, bare window %g ms: %.2fx\n", n, pm, bm, pm / bm
    printf "peak RSS:      lacunex %.1f MiB, bare window %.1f MiB\n", pp / 1024, bp / 1024 }'
if [ -n "$earlier" ]; then
    awk -v ef="$(fastest "${earlier_times[@]}")" -v em="$(median "${earlier_times[@]}")" \
        -v bf="$b_fast" -v bm="$b_median" -v ep="$earlier_peak" 'BEGIN {
        printf "earlier build: fastest %d ms (%.2fx), median %g ms (%.2fx), peak RSS %.1f MiB\n",
               ef, ef / bf, em, em / bm, ep / 1024 }'
fi
