#!/usr/bin/env bash
# What Orca, the screen reader, speaks of the real window, in French and in English, read
# from its debug log under Xvfb: the bar on Tab, a field's change, a search's answer, the
# status bar, an exercise's question and feedback, a demonstration's end and interruption.
# Usage: orca.sh REPO_ROOT
set -euo pipefail
root=${1:?usage: orca.sh REPO_ROOT}
program="$root/build/ci-release/src/app/lacunex"
[ -x "$program" ] || { echo "no Release build of the program at $program" >&2; exit 1; }
# Well under three minutes: about 25 s a language, each stopped at 80 s.
timeout 170 bash "$root/tests/xvfb/orca_speech.sh" "$program" fr en
