/*
 * Applies point reward claims to the account's reward flags and derives the day's progress from
 * those flags and the held quests. Neither the claimed list nor the total is stored.
 */
#include "account/MyPlayerDailyQuestComponent.h"

#include <chrono>
#include <string>

#include "account/MyPlayer.h"
#include "platform/WallClock.h"
#include "shared/RewardFlagValueHelper.h"
#include "shared/SharedUtilities.h"

namespace tqv {

void MyPlayerDailyQuestComponent::HandlePlayerDailyQuestPointRewardResult(
    const ReplyPackets::PlayerDailyQuestPointRewardResult& packet) {
    MyPlayerRewardFlagComponent& rewardFlags = *Owner().RewardFlag();
    rewardFlags.HandleRewardDataRecords(packet.RewardDataRecords);
    if (packet.PlayerRewardFlagDataRecord)
        rewardFlags.AddOrUpdate(*packet.PlayerRewardFlagDataRecord);
}

std::vector<PlayerRewardFlag*> MyPlayerDailyQuestComponent::RecievedPointRewards() const {
    // The extra day matches the day named in the flags: on 9 March UTC the value is built from 10
    // March.
    const std::string value = RewardFlagValueHelper::GetDailyQuestValue(
        platform::WallClock::Current().UtcNow() + std::chrono::days(1));
    return Owner().RewardFlag()->GetAllByTypeValue(RewardFlagType::DailyQuestPoint, value);
}

int MyPlayerDailyQuestComponent::TotalQuestPoint() const {
    int total = 0;
    for (const PlayerDailyQuest* quest : Values()) {
        // Quests worth 10, 20 and 30 points with the first two claimed give 30.
        if (!quest->IsReward())
            continue;
        if (const DailyQuestData* data = quest->DataOrLog())
            total += data->DailyQuestPoint;
    }
    return total;
}

}  // namespace tqv
