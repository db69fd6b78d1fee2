#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the sanitizers, runs every test
# (arguments go to ctest) and fuzzes the decoders for a short while.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/check-format.sh"
# -O1 and line tables only: the sanitizers' usual build, which compiles in about two thirds of -O2 -g's
# time and still gives file and line in every report.
"$root/tools/build.sh" build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DTQV_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build/test" && ctest --output-on-failure -j "$(nproc)" "$@")
"$root/tools/fuzz.sh" 20
