#pragma once
// A chest on the newbie weekly quest's point gauge: short, claimable or received, with the reward
// it holds. A tap claims it when claimable; otherwise it explains the reward.
#include "data/PeriodPointQuestPointRewardData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class UIRewardSlot;

class UINewbieWeeklyQuestPointSlot : public platform::Component {
public:
    // Set in the template; uiRewardSlot may be absent.
    platform::Text* textPointReward = nullptr;
    platform::GameObject* disable = nullptr;
    platform::GameObject* enable = nullptr;
    platform::GameObject* received = nullptr;
    UIRewardSlot* uiRewardSlot = nullptr;
    const PeriodPointQuestPointRewardData* periodPointQuestPointRewardData = nullptr;

    void Build(const PeriodPointQuestPointRewardData& row);
    void OnClickSlot();
    // A buddy reward opens its info popup.
    void ShowBuddyPopup();
};

}  // namespace tqv
