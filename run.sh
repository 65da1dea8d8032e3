#!/usr/bin/env bash
# Installs what is missing, builds Tarvik and starts it.
# Usage: ./run.sh [AIRCRAFT_CODE]
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tarvik
exec ./build/tarvik "$@"
