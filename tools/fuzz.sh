#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them side by side, each on its seed
# corpus (fuzz/corpus/<name>/) for a while: tools/fuzz.sh [SECONDS per target, default 20].
# Inputs found on the way gather in build/fuzz/corpus/; a failing input is kept in
# build/fuzz/findings/<name>/ and its log is printed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
work="$root/build/fuzz"
targets=(reply_frame base64 table_document)

cmake -S "$root" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTQV_FUZZ=ON -DTQV_TESTS=OFF -DTQV_BENCH=OFF >/dev/null
cmake --build "$work" --target tqv_fuzzers -j "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
pids=()
for name in "${targets[@]}"; do
  mkdir -p "$work/corpus/$name" "$work/findings/$name"
  # New inputs go to the first folder, so the checked-in seeds stay as they are.
  "$work/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/findings/$name/" "$work/corpus/$name" "$root/fuzz/corpus/$name" \
    >"$work/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: $(grep -o '#[0-9]*.*DONE.*' "$work/${targets[$i]}.log" | tail -1)"
  else
    echo "fuzz_${targets[$i]} failed (input in build/fuzz/findings/${targets[$i]}/):" >&2
    tail -n 60 "$work/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"
