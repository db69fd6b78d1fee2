/*
 * Shows one achievement per GroupId as a list slot and handles its taps. Rows() reduces the
 * account's achievements to one per group, Build() picks one by index and keeps a pointer to it,
 * and the click handlers read that pointer later. The achievement must therefore stay alive for as
 * long as the slot can be tapped. Claiming sends a request and leaves the display as it is until
 * Build() runs again.
 */
#include "screens/quest/SinglePlayAchievementSlot.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerAchievementComplete.h"
#include "platform/GameObject.h"
#include "screens/quest/QuestRows.h"

namespace tqv {

std::vector<const PlayerAchievement*> SinglePlayAchievementSlot::Rows() {
    std::vector<const PlayerAchievement*> firsts;
    std::vector<int> groups;
    // The first achievement met in a group wins, so the InClaimOrder sort decides which step
    // stands for the chain. With group ids 7, 3, 7 the first two rows stay and the third is
    // dropped. Achievements without data are skipped, which Build() relies on.
    for (const PlayerAchievement* achievement :
         questrows::InClaimOrder(MyPlayer::Instance().Achievement()->Values())) {
        const AchievementData* data = achievement->DataOrLog();
        if (!data || std::find(groups.begin(), groups.end(), data->GroupId) != groups.end())
            continue;
        groups.push_back(data->GroupId);
        firsts.push_back(achievement);
    }
    return firsts;
}

void SinglePlayAchievementSlot::Build(int idx, platform::Transform* container) {
    const auto rows = Rows();
    // An index outside the rows leaves the previous achievement and texts in place.
    if (idx < 0 || idx >= static_cast<int>(rows.size()))
        return;
    singlePlayPlayerAchievement = rows[idx];
    const PlayerAchievement& achievement = *singlePlayPlayerAchievement;
    // Dereferenced without a check because Rows() keeps only achievements whose data was found.
    const AchievementData& data = *achievement.Data();
    questrows::SetText(textAchievementName, LocalizeManager::Instance().GetText(data.DisplayName));
    questrows::SetGauge(achievementGauge, questrows::Ratio(achievement.Value(), data.Value));
    questrows::SetText(textAchievementGauge, questrows::Progress(achievement.Value(), data.Value));
    BuildReward(data, container);
    // All three buttons go off first, since a reused slot may still show another state; then
    // exactly one is chosen, with a reward already taken ruling out the claim button.
    questrows::Show(btnMove, false);
    questrows::Show(btnGet, false);
    questrows::Show(btnComplete, false);
    if (achievement.IsReward())
        questrows::Show(btnComplete, true);
    else if (achievement.CanGetReward())
        questrows::Show(btnGet, true);
    else
        questrows::Show(btnMove, true);
}

// A currency or a valuable drop; a reward of another kind (a buddy, a pass) hides the slot rather
// than showing an unrelated drop.
void SinglePlayAchievementSlot::BuildReward(const AchievementData& data, platform::Transform* container) {
    SinglePlayCurrencySlot* slot = questrows::PlacedCurrencySlot(rewardSlot);
    if (!slot)
        return;
    const RewardData* reward = DataManager::Instance()->Reward().GetDataByGroupId(data.RewardDataGroupId);
    // ShowReward runs only for the two accepted kinds, and its own result can still hide the slot.
    const bool shown =
        reward && (reward->DataType == DataType::Currency || reward->DataType == DataType::ValuableDrop) &&
        questrows::ShowReward(*slot, *reward);
    slot->gameObject().SetActive(shown);
    if (shown)
        slot->ActiveTooltip(container);
}

void SinglePlayAchievementSlot::OnClickMove() {
    const AchievementData* data = singlePlayPlayerAchievement ? singlePlayPlayerAchievement->Data() : nullptr;
    UIManager::Instance().GoTo(data ? data->Indicator : std::string());
}

void SinglePlayAchievementSlot::OnClickGet() {
    const PlayerAchievement* achievement = singlePlayPlayerAchievement;
    const AchievementData* data = achievement ? achievement->DataOrLog() : nullptr;
    if (!data)
        return;
    // With a target of 10, a value of 9 gives the toast and 10 sends the request.
    if (achievement->Value() < data->Value) {
        questrows::Toast("WarningGetAchievement");
        return;
    }
    RequestPackets::PlayerAchievementComplete request;
    request.AchievementId = achievement->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

}  // namespace tqv
