#!/usr/bin/env bash
# What a screen reader gets from the real window, read through AT-SPI under Xvfb: named
# controls, the picture's positions and rectangle, the demonstration's announcements.
# Usage: accessibility.sh REPO_ROOT
set -euo pipefail
root=${1:?usage: accessibility.sh REPO_ROOT}
program="$root/build/ci-release/src/app/lacunex"
[ -x "$program" ] || { echo "no Release build of the program at $program" >&2; exit 1; }
bash "$root/tests/xvfb/accessibility.sh" "$program"
