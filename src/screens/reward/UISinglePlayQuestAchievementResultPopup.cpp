/*
 * Reveals the results of a claim one slot at a time and passes the rewards on when it closes.
 * Build sorts the rewards and resets the counters, Update makes at most one slot per call, and
 * OnClose hands over whatever Build stored, including rewards whose slot was not yet shown.
 */
#include "screens/reward/UISinglePlayQuestAchievementResultPopup.h"

#include "account/ScreenLinks.h"
#include "account/links/IBuddyGetPopup.h"
#include "framework/UIManager.h"
#include "screens/reward/SinglePlayQuestAchievementResultSlot.h"
#include "screens/reward/UIRewardMoveAction.h"

namespace tqv {

void UISinglePlayQuestAchievementResultPopup::Build(int pointTotal,
                                                    const std::vector<RewardDataRecord>& rewards) {
    point = pointTotal;
    curMakeDelay = 0;
    slotIdx = 0;
    // True means the point slot is done or not needed, so without points Update goes straight to
    // the rewards.
    isMakePointSlot = point <= 0;
    results.clear();
    buddyResult.reset();
    for (const RewardDataRecord& reward : rewards) {
        if (reward.DataType != DataType::Buddy)
            results.push_back(reward);
        else if (!buddyResult)
            buddyResult = reward;
    }
    // A claim with only a buddy makes no slots, but OnClose still announces it.
    isMakeStart = point > 0 || !results.empty();
}

void UISinglePlayQuestAchievementResultPopup::Update() {
    if (!isMakeStart || !IsSlotDue())
        return;
    if (!isMakePointSlot) {
        MakeSlot(point);
        isMakePointSlot = true;
        curMakeDelay = 0;
        if (results.empty())
            isMakeStart = false;
        return;
    }
    if (slotIdx < static_cast<int>(results.size())) {
        MakeSlot(results[slotIdx]);
        ++slotIdx;
        curMakeDelay = 0;
        return;
    }
    // Reached one due pass after the last reward slot.
    isMakeStart = false;
}

SinglePlayQuestAchievementResultSlot*
UISinglePlayQuestAchievementResultPopup::GetSinglePlayQuestAchievementResultSlot() {
    return MakeSlotCopy<SinglePlayQuestAchievementResultSlot>(kSlotTemplate);
}

void UISinglePlayQuestAchievementResultPopup::MakeSlot(int pointToShow) {
    if (SinglePlayQuestAchievementResultSlot* slot = GetSinglePlayQuestAchievementResultSlot())
        slot->Build(pointToShow);
}

void UISinglePlayQuestAchievementResultPopup::MakeSlot(const RewardDataRecord& record) {
    if (SinglePlayQuestAchievementResultSlot* slot = GetSinglePlayQuestAchievementResultSlot())
        slot->Build(record);
}

void UISinglePlayQuestAchievementResultPopup::OnClose() {
    UIResultPopup::OnClose();
    if (!results.empty()) {
        if (UIRewardMoveAction* overlay = UIManager::Instance().GetUI<UIRewardMoveAction>()) {
            // The overlay closes at once when opened empty, so the rewards go in first.
            overlay->AddReward(results);
            overlay->Open();
        }
    }
    if (buddyResult) {
        if (IBuddyGetPopup* popup = ScreenLinks::Open<IBuddyGetPopup>())
            popup->Build(buddyResult->DataId);
    }
}

}  // namespace tqv
