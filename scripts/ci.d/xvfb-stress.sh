#!/usr/bin/env bash
# The real window under Xvfb, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# 5,000 queued Ctrl+clicks on "Chercher" and a close request with 20 nested
# demonstrations must both end in a clean exit. Usage: xvfb-stress.sh REPO_ROOT
set -euo pipefail
root=${1:?usage: xvfb-stress.sh REPO_ROOT}
program="$root/build/ci-asan/src/app/lacunex"
[ -x "$program" ] || { echo "no sanitizer build of the program at $program" >&2; exit 1; }
# Leaks of the platform's libraries at exit are not the program's.
ASAN_OPTIONS=detect_leaks=0 bash "$root/tests/xvfb/demo_stress.sh" "$program" 5000 20
