/*
 * Passes a weekly point claim on to the reward flag component, which also stores the claim flags,
 * and asks it which rewards were taken, while the point total comes from the quests held here.
 */
#include "account/MyPlayerWeeklyQuestComponent.h"

#include <chrono>
#include <string>

#include "account/MyPlayer.h"
#include "platform/WallClock.h"
#include "shared/RewardFlagValueHelper.h"
#include "shared/SharedUtilities.h"

namespace tqv {

void MyPlayerWeeklyQuestComponent::HandlePlayerWeeklyQuestPointRewardResult(
    const ReplyPackets::PlayerWeeklyQuestPointRewardResult& packet) {
    MyPlayerRewardFlagComponent& rewardFlags = *Owner().RewardFlag();
    rewardFlags.HandleRewardDataRecords(packet.RewardDataRecords);
    if (packet.PlayerRewardFlagDataRecord)
        rewardFlags.AddOrUpdate(*packet.PlayerRewardFlagDataRecord);
}

std::vector<PlayerRewardFlag*> MyPlayerWeeklyQuestComponent::RecievedPointRewards() const {
    // Built anew on each call, so once the coming Monday changes, flags of the earlier week stop
    // matching without being removed.
    const std::string value = RewardFlagValueHelper::GetWeeklyQuestValue(
        SharedUtilities::GetNextWeekday(std::chrono::Monday, platform::WallClock::Current().UtcNow()));
    return Owner().RewardFlag()->GetAllByTypeValue(RewardFlagType::WeeklyQuestPoint, value);
}

int MyPlayerWeeklyQuestComponent::TotalQuestPoint() const {
    int total = 0;
    for (const PlayerWeeklyQuest* quest : Values()) {
        // Only claimed quests count: with claimed quests worth 10 and 20 and a finished but
        // unclaimed one worth 30, the total is 30.
        if (!quest->IsReward())
            continue;
        if (const WeeklyQuestData* data = quest->DataOrLog())
            total += data->WeeklyQuestPoint;
    }
    return total;
}

}  // namespace tqv
