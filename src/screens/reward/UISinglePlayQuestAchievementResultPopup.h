#pragma once
// What a claim gave: a quest-point slot first when there are points, then one slot per reward,
// one every makeDelay seconds. Closing it flies the rewards to their counters and announces the
// first buddy reward. Callers open it, then build it.
#include <optional>
#include <vector>

#include "account/links/ISinglePlayQuestAchievementResultPopup.h"
#include "screens/reward/UIResultPopup.h"

namespace tqv {

class SinglePlayQuestAchievementResultSlot;

class UISinglePlayQuestAchievementResultPopup : public UIResultPopup,
                                                public ISinglePlayQuestAchievementResultPopup {
public:
    static constexpr const char* kSlotTemplate = "SinglePlayQuestAchievementResultSlot";

    bool isMakePointSlot = true;
    int point = 0;
    std::vector<RewardDataRecord> results;
    std::optional<RewardDataRecord> buddyResult;

    void Build(int point, const std::vector<RewardDataRecord>& rewards) override;
    void MakeSlot(int pointToShow);
    void MakeSlot(const RewardDataRecord& record);
    SinglePlayQuestAchievementResultSlot* GetSinglePlayQuestAchievementResultSlot();

    void Update() override;
    void OnClose() override;
};

}  // namespace tqv
