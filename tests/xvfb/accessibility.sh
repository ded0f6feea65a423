#!/usr/bin/env bash
# What a screen reader gets from the real window under Xvfb, on its own session and
# accessibility buses: tests/xvfb/atspi_tree.py reads the tree with a small set loaded,
# presses "Chercher" through AT-SPI and hears a demonstration.
# Usage: accessibility.sh PROGRAM
set -euo pipefail
program=$(readlink -f "${1:?usage: accessibility.sh PROGRAM}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"

if [ "${2:-}" != "--on-bus" ]; then
    start_xvfb 1700x1200
    scratch=$(mktemp -d)
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    # A small set: the demonstration stays short.
    printf '%s\n' '300;400' '600;200' '900;600' '450;650' '1000;150' >"$scratch/five.csv"
    export LACUNEX_TEST_SET=$scratch/five.csv
    dbus-run-session -- bash "$0" "$program" --on-bus
    exit
fi

# On the session bus dbus-run-session started: the program with its accessibility bridge
# on, whether or not a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$LACUNEX_TEST_SET"
status=0
/usr/bin/python3 "$here/atspi_tree.py" "$pid" "$LACUNEX_TEST_SET" "$search_x" "$search_y" \
    || status=$?
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit "$status"
