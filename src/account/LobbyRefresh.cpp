/*
 * Passes refresh requests on to the screens. Each call looks its screen up afresh through
 * ScreenLinks, so no pointer is kept here that could outlive a screen.
 */
#include "account/LobbyRefresh.h"

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "account/links/ISinglePlayQuestAchievementResultPopup.h"
#include "account/links/IStatManager.h"

namespace tqv {

void LobbyRefresh::LobbyDots() {
    if (ISinglePlayLobby* lobby = ScreenLinks::Get<ISinglePlayLobby>())
        lobby->RefreshRedDot();
}

void LobbyRefresh::ButtonDots() {
    if (ISinglePlayLobbyButtons* buttons = ScreenLinks::Get<ISinglePlayLobbyButtons>())
        buttons->RefreshRedDot();
}

void LobbyRefresh::AccountInfo() {
    if (ISinglePlayAccountInfo* info = ScreenLinks::Get<ISinglePlayAccountInfo>())
        info->Refresh();
}

void LobbyRefresh::Stats() {
    if (IStatManager* stats = ScreenLinks::Get<IStatManager>())
        stats->RefreshStat();
}

void LobbyRefresh::RewardPopup(int point, const std::optional<std::vector<RewardDataRecord>>& rewards) {
    // Open rather than Get, so the popup is already open when Build fills it. With absent rewards
    // Build still runs, with the points and an empty list.
    if (auto* popup = ScreenLinks::Open<ISinglePlayQuestAchievementResultPopup>())
        popup->Build(point, rewards.value_or(std::vector<RewardDataRecord>{}));
}

}  // namespace tqv
