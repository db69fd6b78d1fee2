/*
 * Passes a claimed achievement's rewards to the reward flag component, which applies them to the
 * account.
 */
#include "account/MyPlayerAchievementComponent.h"

#include "account/MyPlayer.h"

namespace tqv {

void MyPlayerAchievementComponent::HandlePlayerAchievementCompleteResult(
    const ReplyPackets::PlayerAchievementCompleteResult& packet) {
    Owner().RewardFlag()->HandleRewardDataRecords(packet.RewardDataRecords);
}

}  // namespace tqv
