/*
 * Build makes one slot per reward and keeps the rewards until the popup closes; OnOpen only fills
 * in the level. OnClose removes the slots, raises the close event and then hands the rewards to
 * the reward overlay.
 */
#include "screens/popups/UISinglePlayLevelUpPopup.h"

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IUIRewardMoveAction.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIRewardSlot.h"

namespace tqv {

void UISinglePlayLevelUpPopup::Build(const std::optional<std::vector<RewardDataRecord>>& records) {
    // A missing list is treated as an empty one, so no slots are made and nothing flies on
    // closing.
    rewards = records.value_or(std::vector<RewardDataRecord>{});
    for (const RewardDataRecord& reward : rewards) {
        auto* slot = InstantiateTemplate<UIRewardSlot>("UIRewardSlot", slotContainer);
        if (!slot)
            return;
        slot->gameObject().SetName("UIRewardSlot_" + std::to_string(slots.size()));
        slot->Build(reward.DataType, reward.DataId, reward.RewardCount, false);
        slots.emplace_back(&slot->gameObject());
    }
}

void UISinglePlayLevelUpPopup::OnOpen() {
    UIBase::OnOpen();
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    if (textLevel)
        textLevel->text = std::to_string(spec ? spec->Level() : 0);
}

// The rewards are taken before the event runs, so a handler that builds the popup again keeps its
// own rewards.
void UISinglePlayLevelUpPopup::OnClose() {
    UIBase::OnClose();
    // The slots go before the event, so a handler that calls Build starts with an empty slot list.
    for (const auto& slot : slots)
        if (platform::GameObject* object = slot.Get())
            platform::Destroy(object);
    slots.clear();
    const std::vector<RewardDataRecord> flown = std::move(rewards);
    rewards.clear();
    onCloseCallback.Invoke();
    if (flown.empty())
        return;
    if (IUIRewardMoveAction* overlay = ScreenLinks::Get<IUIRewardMoveAction>()) {
        // The overlay gets its rewards before it is opened.
        overlay->AddReward(flown);
        ScreenLinks::Open<IUIRewardMoveAction>();
    }
}

}  // namespace tqv
