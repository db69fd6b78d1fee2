#pragma once
// The screen steps that most reply handlers end with. Each reaches its screen through ScreenLinks
// (whether shown or not) and does nothing when the screen cannot be had.
#include <optional>
#include <vector>

#include "packets/records/RewardDataRecord.h"

namespace tqv {

class LobbyRefresh {
public:
    // "lobby dots": UISinglePlayLobby::RefreshRedDot.
    static void LobbyDots();
    // "button dots": UISinglePlayLobbyButtons::RefreshRedDot.
    static void ButtonDots();
    // UISinglePlayAccountInfo::Refresh.
    static void AccountInfo();
    // StatManager::RefreshStat.
    static void Stats();
    // The reward popup, opened and then built; an absent list shows no rewards.
    static void RewardPopup(int point, const std::optional<std::vector<RewardDataRecord>>& rewards);
};

}  // namespace tqv
