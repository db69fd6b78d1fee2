#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what .clang-format makes of it.
# tools/check-format.sh [FOLDER]: checks the git work tree holding FOLDER (default: this checkout).
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$(git -C "$root" rev-parse --show-toplevel)"
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }

# One clang-format per file, all cores at once; each prints its file's name when it fails (a file
# deleted in the work tree but not yet in git is skipped).
unformatted="$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' |
  xargs -0 -r -P "$(nproc)" -I{} sh -c \
    '[ ! -f "$1" ] || clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' check-format {} |
  sort)"
if [ -n "$unformatted" ]; then
  echo "Not formatted as .clang-format says (fix with clang-format -i):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
