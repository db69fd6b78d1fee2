#!/usr/bin/env bash
# Takes the README's screenshots: tools/screenshots.sh BUILD_DIR [OUT_DIR]
# Starts BUILD_DIR/server/tqv-server on a free port in a scratch folder, then runs
# BUILD_DIR/src/app/tqv in a window under Xvfb (tools/install-deps.sh installs it) with SDL's
# software renderer, once per picture, each time as a new account:
#   loading.png  the loading page, a few frames in
#   run.png      the first chapter on autoplay about forty seconds in, mobs on the field and the skills firing
#   result.png   the run's result screen, the first frame it shows, in Korean
#   lobby.png, quest.png, reward.png, gear.png, merge.png, shop.png, gacha.png
#                after a first run, the lobby and the screens autoplay's lobby chores open, each
#                the first frame that shows it (one session)
# The PNGs go to OUT_DIR (docs/screenshots by default).
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 BUILD_DIR [OUT_DIR]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${2:-$root/docs/screenshots}"
server="$build/server/tqv-server"
client="$build/src/app/tqv"
tag=screenshots
source "$root/tools/local-server.sh"
check_programs "$server" "$client"
if ! command -v xvfb-run >/dev/null; then
    echo "screenshots: xvfb-run is missing; run tools/install-deps.sh" >&2
    exit 1
fi
mkdir -p "$out"

scratch="$(mktemp -d)"
cleanup() {
    stop_local_server
    rm -rf "$scratch"
}
trap cleanup EXIT

start_local_server "$scratch/server" "$scratch/server.log"

# shot NAME tqv-options...: one picture, as a new account.
shot() {
    local name="$1"
    shift
    echo "screenshots: $name.png"
    SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x1440x24" \
        "$client" --server "http://127.0.0.1:$port/" --data-dir "$scratch/client-$name" \
        --screenshot "$out/$name.png" "$@" >"$scratch/client-$name.log" 2>&1 || {
        echo "screenshots: tqv failed for $name; its log:" >&2
        tail -n 40 "$scratch/client-$name.log" >&2
        return 1
    }
}

shot loading --frames 20
shot run --autoplay --frames 2700
shot result --autoplay --language KR --screenshot-on UISinglePlayResult/btnExit --frames 30000
# The lobby's screens, each under the README's name for it.
lobby_shots=(lobby:UISinglePlayLobby/btnStart quest:UISinglePlayQuestAchievementPopup
             reward:UISinglePlayQuestAchievementResultPopup gear:UISinglePlayGearPage
             merge:UISinglePlayGearGradeUpPopup shop:UISinglePlayShopPage gacha:UISinglePlayGachaResultPopup)
lobby_options=()
for entry in "${lobby_shots[@]}"; do
    lobby_options+=(--screenshot-on "${entry#*:}")
done
shot lobby-screens --autoplay --frames 40000 "${lobby_options[@]}"
for entry in "${lobby_shots[@]}"; do
    path="${entry#*:}"
    mv "$out/lobby-screens-${path##*/}.png" "$out/${entry%%:*}.png"
done
echo "screenshots: written to $out"
