#!/usr/bin/env bash
# Fails when the server program links the engine, SDL2 or libcurl: tools/check_server_links.sh BINARY
set -euo pipefail
binary="$1"
[ -f "$binary" ] || { echo "$binary: no such program" >&2; exit 1; }
shared="$(ldd "$binary" | grep -Ei 'libSDL2|libcurl' || true)"
engine="$(nm -C "$binary" | grep -E ' (platform|tqv::window)::' | head -3 || true)"
if [ -n "$shared" ] || [ -n "$engine" ]; then
  echo "$binary links what only the client may link:" >&2
  printf '%s\n' "$shared" "$engine" | sed '/^$/d; s/^/  /' >&2
  exit 1
fi
echo "$binary links no engine, SDL2 or libcurl"
