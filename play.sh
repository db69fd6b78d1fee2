#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it against a local server.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" build/release -DCMAKE_BUILD_TYPE=Release -DTQV_TESTS=OFF -DTQV_BENCH=OFF
exec "$root/tools/run-local.sh" "$root/build/release" "$@"
