#!/usr/bin/env bash
# Builds the positions reader's fuzz target with clang and runs it for a minute from the
# seed corpus; any crash, sanitizer report or broken check fails the step.
# Usage: fuzz.sh REPO_ROOT
set -euo pipefail
root=${1:?usage: fuzz.sh REPO_ROOT}
build="$root/build/ci-fuzz"
seconds=${LACUNEX_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLACUNEX_BUILD_FUZZ=ON -DLACUNEX_BUILD_TESTS=OFF -DLACUNEX_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target lacunex_fuzz_reader

# The fuzzer adds the inputs it finds to its first corpus folder: give it a scratch copy so
# the committed seeds stay as they are.
corpus="$build/corpus-run"
rm -rf "$corpus" "$build/findings"
mkdir -p "$corpus" "$build/findings"
cp "$root"/fuzz/corpus/reader/* "$corpus"/

cd "$build/findings"
"$build/fuzz/lacunex_fuzz_reader" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 "$corpus"
