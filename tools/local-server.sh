# Sourced by the scripts that play against a local server. Needs $server (the tqv-server program)
# and $tag (the calling script's name for its messages).
#   check_programs PROGRAM...           exits 1 unless each is built
#   start_local_server DATA_DIR LOG     starts tqv-server on a free port; sets $server_pid and $port
#   stop_local_server                   stops it, once, quietly when it has already gone

check_programs() {
    local program
    for program in "$@"; do
        if [[ ! -x "$program" ]]; then
            echo "$tag: $program is missing; build first" >&2
            exit 1
        fi
    done
}

server_pid=""
port=""

start_local_server() {
    local data="$1" log="$2" line
    "$server" --port 0 --data "$data" >"$log" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 200); do
        if line="$(grep -m1 -E '^tqv-server listening on 127\.0\.0\.1:[0-9]+$' "$log" 2>/dev/null)"; then
            port="${line##*:}"
            return 0
        fi
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "$tag: tqv-server did not start; its log:" >&2
    cat "$log" >&2
    exit 1
}

stop_local_server() {
    if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    server_pid=""
}
