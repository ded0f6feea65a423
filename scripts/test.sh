#!/usr/bin/env bash
# Builds Lacunex and runs every check: formatting, a Release build with warnings as
# errors and all tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# a short fuzz run of the positions reader, and the installed desktop files' validators.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup-deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Each phase says how long it took, so that the run's time can be read phase by phase.
phase_start=$SECONDS
phase_name=""
phase() {
    [ -z "$phase_name" ] || echo "-- $phase_name: $((SECONDS - phase_start)) s"
    phase_name=$1
    phase_start=$SECONDS
    [ -z "$phase_name" ] || echo "== $phase_name"
}

# The static checks come first: they take seconds and fail the run before the builds.
phase "formatting"
# The formatting rules were written for clang-format 14 (Debian 12's); another version
# formats some constructs differently.
clang-format --version | grep -q 'version 14\.' \
    || { echo "clang-format 14 is needed, found: $(clang-format --version)" >&2; exit 1; }
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror "${sources[@]}"

phase "translations"
bash scripts/ci.d/translations.sh "$root"

phase "Release build, warnings as errors"
cmake -S . -B build/ci-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLACUNEX_WERROR=ON
cmake --build build/ci-release -j "$jobs"
ctest --test-dir build/ci-release --output-on-failure -j "$jobs"

phase "AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/ci-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLACUNEX_WERROR=ON \
      -DLACUNEX_SANITIZE=ON -DLACUNEX_BUILD_BENCH=OFF
cmake --build build/ci-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/ci-asan --output-on-failure -j "$jobs"

for step in scripts/ci.d/*.sh; do
    [ -e "$step" ] || continue
    [ "$(basename "$step")" = translations.sh ] && continue
    phase "$(basename "$step" .sh)"
    bash "$step" "$root"
done
phase ""
echo "All checks passed in $SECONDS s."
