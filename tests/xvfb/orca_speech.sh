#!/usr/bin/env bash
# What Orca, the screen reader, actually speaks of the real window, in French and in
# English: Orca runs under Xvfb with openbox (it follows only an active window) on its own
# session bus, writes every sentence it would speak to its debug log, and
# tests/xvfb/orca_speech.py drives the window with the keyboard and reads that log.
# Orca's own words (roles, keys) are in English: the machine has no French locale.
# Usage: orca_speech.sh PROGRAM [fr|en ...]   (both languages by default)
set -euo pipefail
program=$(readlink -f "${1:?usage: orca_speech.sh PROGRAM [fr|en ...]}")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"

if [ "${2:-}" != "--on-bus" ]; then
    shift
    languages=(fr en)
    [ $# -eq 0 ] || languages=("$@")
    command -v orca >/dev/null || { echo "Orca is not installed (scripts/setup-deps.sh test)" >&2; exit 1; }
    command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
    scratch=$(mktemp -d)
    start_xvfb 1700x1200
    trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    # Orca's launcher, changed in three ways: informative messages only (every "SPEECH
    # OUTPUT" among them), a log written line by line as it comes, and no speech server:
    # the sentences are logged before they would go to one, and none runs here.
    sed -e 's/debug\.debugLevel = debug\.LEVEL_ALL/debug.debugLevel = debug.LEVEL_INFO/' \
        -e "s/open(args\.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
        -e 's/^from orca import settings$/&\nfrom orca import speech\nspeech.init = lambda: None/' \
        /usr/bin/orca >"$scratch/orca"
    for change in 'LEVEL_INFO$' 'buffering=1' 'speech.init = lambda'; do
        grep -q "$change" "$scratch/orca" || { echo "Orca's launcher has changed: no $change" >&2; exit 1; }
    done
    printf '%s\n' '300;400' '600;200' '900;600' '450;650' '1000;150' >"$scratch/five.csv"
    status=0
    for language in "${languages[@]}"; do
        echo "--- Orca, the window in $language"
        mkdir -p "$scratch/$language"
        LACUNEX_ORCA=$scratch/orca LACUNEX_SCRATCH=$scratch/$language \
        LACUNEX_TEST_SET=$scratch/five.csv LACUNEX_LANGUAGE=$language \
            timeout 105 dbus-run-session -- bash "$0" "$program" --on-bus || status=$?
        [ "$status" -eq 0 ] || {
            echo "Orca's log for $language (its last lines):" >&2
            tail -n 40 "$scratch/$language/orca.log" >&2 || true
            break
        }
    done
    exit "$status"
fi

# On the session bus dbus-run-session started.
scratch=$LACUNEX_SCRATCH
export XDG_CONFIG_HOME=$scratch/config HOME=$scratch
unset LC_ALL LC_MESSAGES LANGUAGE
case "$LACUNEX_LANGUAGE" in
    fr) export LANG=fr_FR.UTF-8 ;;
    en) export LANG=en_US.UTF-8 ;;
esac
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
openbox >/dev/null 2>&1 &
openbox_pid=$!
LANG=C.UTF-8 /usr/bin/python3 "$LACUNEX_ORCA" --disable braille --user-prefs "$scratch/prefs" \
    --debug-file "$scratch/orca.log" >"$scratch/orca.out" 2>&1 &
orca_pid=$!
cleanup() {
    kill "${pid:-}" "$orca_pid" "$openbox_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
# Orca is listening once it has said that it runs.
deadline=$((SECONDS + 30))
until grep -q "SPEECH OUTPUT: 'Screen reader on" "$scratch/orca.log" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "Orca did not start within 30 s" >&2; cat "$scratch/orca.out" >&2; exit 1; }
    sleep 0.2
done
start_program "$LACUNEX_TEST_SET"
timeout 95 /usr/bin/python3 "$here/orca_speech.py" "$scratch/orca.log" "$window" \
    "$LACUNEX_LANGUAGE"
