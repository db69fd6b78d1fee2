#pragma once
// One slot of the reward result popup: a quest-point total, a gear (grade frame, part icon,
// picture, tier pips) or a currency-like reward with its icon, background and "x" amount.
#include "packets/records/RewardDataRecord.h"
#include "screens/slots/ResultRewardSlot.h"

namespace tqv {

class SinglePlayQuestAchievementResultSlot : public ResultRewardSlot {
public:
    SinglePlayQuestAchievementResultSlot() : ResultRewardSlot("SinglePlayQuestAchievementResultSlot") {}

    // Set in the template, besides the gear and currency faces.
    platform::GameObject* pointSlot = nullptr;
    platform::Text* textPoint = nullptr;

    void Build(int point);
    void Build(const RewardDataRecord& record);
    void HideSlot();
};

}  // namespace tqv
