#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the sanitizers, runs every test
# (arguments go to ctest) and fuzzes the decoders for a short while.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/check-format.sh"
"$root/tools/build.sh" build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQV_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build/test" && ctest --output-on-failure -j "$(nproc)" "$@")
"$root/tools/fuzz.sh" 20
