#!/usr/bin/env bash
# Plays the game against a local server: tools/run-local.sh BUILD_DIR [tqv options...]
# Starts BUILD_DIR/server/tqv-server on a free port with its data under the user's data folder,
# runs BUILD_DIR/src/app/tqv against it (headless and on autoplay when there is no display), stops
# the server on every way out, and exits with the client's exit code. The runs played end with
# their summary lines (chapter, time, kills, level, clear or death, gold).
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 BUILD_DIR [tqv options...]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
shift
server="$build/server/tqv-server"
client="$build/src/app/tqv"
tag=run-local
source "$(dirname "$0")/local-server.sh"
check_programs "$server" "$client"

data_home="${XDG_DATA_HOME:-$HOME/.local/share}/tqv"
server_data="$data_home/server"
server_log="$data_home/server.log"
mkdir -p "$server_data"

stop_server() {
    if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
        echo "run-local: stopping tqv-server"
        stop_local_server
    fi
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "run-local: starting tqv-server (data in $server_data, log in $server_log)"
start_local_server "$server_data" "$server_log"
echo "run-local: tqv-server listening on port $port"

options=(--server "http://127.0.0.1:$port/")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run-local: no display; playing headless on autoplay"
    options+=(--headless --autoplay)
fi
client_log="$data_home/client.log"
echo "run-local: starting tqv ${options[*]} $*"
set +e
"$client" "${options[@]}" "$@" | tee "$client_log"
code=${PIPESTATUS[0]}
set -e
echo "run-local: tqv exited with $code"
grep -E '^\[run\] ' "$client_log" | sed 's/^\[run\] /run-local: summary: /' || true
stop_server
exit "$code"
