/*
 * Shows a quest point chest as out of reach, claimable or received, and turns a tap into a claim
 * request or a reward tooltip. BuildDaily and BuildWeekly record the quest type and row id, and
 * FindChest resolves that pair to the row and the player's progress, both when building and again
 * on a tap. A tap therefore follows the current points rather than the covers drawn earlier.
 */
#include "screens/quest/QuestPointRewardSlot.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerDailyQuestPointReward.h"
#include "packets/RequestPackets/PlayerWeeklyQuestPointReward.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "screens/common/RewardTooltips.h"
#include "screens/quest/QuestRows.h"

namespace tqv {
namespace {

// Null flags are skipped; an empty list means not received.
bool IsReceived(const std::vector<PlayerRewardFlag*>& flags, int rowId) {
    return std::any_of(flags.begin(), flags.end(),
                       [rowId](const PlayerRewardFlag* flag) { return flag && flag->DataId() == rowId; });
}

// The row's points, its reward group, the total points and whether it is received.
struct Chest {
    int point = 0;
    int rewardGroupId = 0;
    int totalPoint = 0;
    bool received = false;
};

std::optional<Chest> FindChest(QuestPointRewardSlot::SlotType type, int rowId) {
    const DataManager* tables = DataManager::Instance();
    // An empty result stands for missing tables, a player not ready and an unknown row id alike,
    // and the callers then do nothing.
    if (!tables || !MyPlayer::IsReady())
        return std::nullopt;
    const MyPlayer& player = MyPlayer::Instance();
    if (type == QuestPointRewardSlot::SlotType::daily) {
        const DailyQuestRewardData* row = tables->DailyQuestReward().GetByDataId(rowId);
        if (!row)
            return std::nullopt;
        const MyPlayerDailyQuestComponent& quests = *player.DailyQuest();
        return Chest{row->DailyQuestPoint, row->RewardDataGroupId, quests.TotalQuestPoint(),
                     IsReceived(quests.RecievedPointRewards(), rowId)};
    }
    const WeeklyQuestRewardData* row = tables->WeeklyQuestReward().GetByDataId(rowId);
    if (!row)
        return std::nullopt;
    const MyPlayerWeeklyQuestComponent& quests = *player.WeeklyQuest();
    return Chest{row->WeeklyQuestPoint, row->RewardDataGroupId, quests.TotalQuestPoint(),
                 IsReceived(quests.RecievedPointRewards(), rowId)};
}

}  // namespace

void QuestPointRewardSlot::BuildDaily(int rowId) {
    slotType = SlotType::daily;
    // Set before the lookup, so the slot is bound to the new row id even when no row is found and
    // the covers stay as they were.
    id = rowId;
    if (const auto chest = FindChest(slotType, id))
        ShowCovers(chest->totalPoint, chest->point, chest->received);
}

void QuestPointRewardSlot::BuildWeekly(int rowId) {
    slotType = SlotType::weekly;
    id = rowId;
    if (const auto chest = FindChest(slotType, id))
        ShowCovers(chest->totalPoint, chest->point, chest->received);
}

void QuestPointRewardSlot::ShowCovers(int totalPoint, int rowPoint, bool isReceived) {
    questrows::SetText(textPointReward, std::to_string(rowPoint));
    questrows::Show(disable, false);
    questrows::Show(enable, false);
    questrows::Show(received, false);
    // The points test comes first: 40 points against a 60-point chest show disable even if it is
    // received, while 60 of 60 show enable or received.
    if (totalPoint < rowPoint)
        questrows::Show(disable, true);
    else if (isReceived)
        questrows::Show(received, true);
    else
        questrows::Show(enable, true);
}

void QuestPointRewardSlot::OnClickSlot() {
    const auto chest = FindChest(slotType, id);
    if (!chest)
        return;
    // This is the condition under which ShowCovers shows enable; the two have to change together.
    if (chest->totalPoint >= chest->point && !chest->received) {
        if (slotType == SlotType::daily) {
            RequestPackets::PlayerDailyQuestPointReward request;
            request.DailyQuestRewardDataId = id;
            ApiNetworkManager::Instance().SenderA().Send(std::move(request));
        } else {
            RequestPackets::PlayerWeeklyQuestPointReward request;
            request.WeeklyQuestRewardDataId = id;
            ApiNetworkManager::Instance().SenderA().Send(std::move(request));
        }
        return;
    }
    // A found chest implies non-null tables, so the instance is used unchecked here.
    RewardTooltips::ShowBoxRewardTooltip(
        DataManager::Instance()->Reward().GetAllByGroupId(chest->rewardGroupId), transform().Position(),
        tooltipParent);
}

}  // namespace tqv
