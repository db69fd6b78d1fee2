#pragma once
// What a claim gave: a quest-point slot first when there are points, then one slot per reward,
// one every makeDelay seconds. Closing it flies the rewards to their counters and announces the
// first buddy reward. Callers open it, then build it.
#include <optional>
#include <vector>

#include "account/links/ISinglePlayQuestAchievementResultPopup.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayQuestAchievementResultSlot;

class UISinglePlayQuestAchievementResultPopup : public UIBase, public ISinglePlayQuestAchievementResultPopup {
public:
    static constexpr const char* kSlotTemplate = "SinglePlayQuestAchievementResultSlot";

    // Set in the template.
    platform::Transform* resultGrid = nullptr;
    float makeDelay = 0.1f;

    float curMakeDelay = 0;
    int slotIdx = 0;
    bool isMakeStart = false;
    bool isMakePointSlot = true;
    int point = 0;
    std::vector<RewardDataRecord> results;
    std::optional<RewardDataRecord> buddyResult;

    void Build(int point, const std::vector<RewardDataRecord>& rewards) override;
    void MakeSlot(int pointToShow);
    void MakeSlot(const RewardDataRecord& record);
    SinglePlayQuestAchievementResultSlot* GetSinglePlayQuestAchievementResultSlot();
    void OnClickClose() { Close(); }

    void Update() override;
    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnClose() override;

private:
    std::vector<platform::Handle<platform::GameObject>> slots;
};

}  // namespace tqv
