#!/usr/bin/env bash
# Where a window program's start goes, counted in instructions by callgrind from exec to
# the end of its first paint, on a display of its own (Xvfb). Prints the total, then the
# start's main steps: dynamic linking, the application object, fonts, plugins loaded,
# the window's construction and the first paint.
# Usage: profile-startup.sh PROGRAM [MORE-FUNCTION-NAMES...]
#   e.g. bench/profile-startup.sh build/rel/src/app/lacunex
#        bench/profile-startup.sh build/rel/bench/lacunex_bare_window
set -euo pipefail
program=${1:?usage: profile-startup.sh PROGRAM [MORE-FUNCTION-NAMES...]}
shift
out=$(mktemp -d)

source "$(dirname "$0")/../tests/xvfb/xvfb.sh"
start_xvfb 1920x1080
trap 'stop_xvfb; rm -rf "$out"' EXIT
export LC_ALL=C.UTF-8 LANGUAGE=

# A profile is written after each paint; the first one covers the start.
valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush*' \
    --callgrind-out-file="$out/profile.%p" "$program" >/dev/null 2>"$out/valgrind.log" &
run=$!
until compgen -G "$out/profile.*.1" >/dev/null; do
    kill -0 "$run" 2>/dev/null || { cat "$out/valgrind.log" >&2; exit 1; }
    sleep 0.5
done
sleep 1
kill "$run" 2>/dev/null || true
wait "$run" 2>/dev/null || true
profile=$(compgen -G "$out/profile.*.1" | head -1)

steps=('_dl_relocate_object' 'dlopen@@' 'QApplication::QApplication' 'FcInit '
       'QFontconfigDatabase::populateFontDatabase' 'QFactoryLoader::instance'
       'MainWindow::MainWindow' 'QWidgetRepaintManager::paintAndFlush' "$@")
echo "instructions from exec to the end of the first paint: $(awk '/^totals:/ {print $2}' "$profile")"
callgrind_annotate --inclusive=yes --threshold=100 "$profile" 2>/dev/null |
    grep -F "$(printf '%s\n' "${steps[@]}")" | grep -v -e "'2 " -e '^Trigger' | sed -E 's/ \[[^]]*\]$//' |
    awk '!seen[$0]++' | head -20
