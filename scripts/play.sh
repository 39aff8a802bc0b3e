#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to tanglewit.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build/plain -j "$(nproc 2>/dev/null || echo 4)" --target tanglewit
exec ./build/plain/app/tanglewit "$@"
