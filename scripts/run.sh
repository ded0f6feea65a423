#!/usr/bin/env bash
# Builds Lacunex (installing missing Debian packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLACUNEX_BUILD_TESTS=OFF -DLACUNEX_BUILD_BENCH=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/src/app/lacunex
