/*
 * OnOpen lists what one quick patrol yields, the energy patrols left and the buttons that can be
 * used now. A click checks its limit again, logs the event and sends the request; the
 * advertisement path does the last two once the advertisement is done. Reward slots are borrowed
 * from a pool through AddRewardSlot and handed back in OnClose.
 */
#include "screens/patrol/UIImmediatePatrolPopup.h"

#include <string>

#include "account/PlayerPatrol.h"
#include "data/DataManager.h"
#include "framework/AdsManager.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/AssetKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerPatrolImmediately.h"
#include "packets/RequestPackets/PlayerPatrolImmediatelyByAd.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/patrol/PatrolAccount.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::Show;

SinglePlayCurrencySlot* UIImmediatePatrolPopup::AddRewardSlot() {
    // Falls back to the popup's own transform when the template sets no container.
    platform::GameObject* object = ObjectPoolManager::Instance().Get(
        AssetKey::TemplateKey, kSlotPool, rewardContainer ? rewardContainer : &transform());
    auto* slot = object ? object->GetComponent<SinglePlayCurrencySlot>() : nullptr;
    if (!slot) {
        Log::Error(std::string("UIImmediatePatrolPopup: no slot template ") + kSlotPool);
        return nullptr;
    }
    object->SetName(std::string(kSlotPool) + "_" + std::to_string(rewardSlots.size()));
    // A pooled object may come back at an old place among its siblings; moving it to the end keeps
    // the order gold, experience, drops.
    object->transform().SetAsLastSibling();
    // Kept as a handle, so a slot destroyed in the meantime reads as null in OnClose.
    rewardSlots.emplace_back(slot);
    return slot;
}

void UIImmediatePatrolPopup::OnOpen() {
    UIBase::OnOpen();
    const DataManager* tables = DataManager::Instance();
    // Without a chapter the reward list stays empty, but the count and the buttons below are still
    // set.
    if (const ChapterData* chapter = PatrolAccount::Chapter()) {
        if (const CurrencyData* gold = tables->Currency().GetByCurrencyType(CurrencyType::Gold)) {
            if (SinglePlayCurrencySlot* slot = AddRewardSlot())
                slot->Build(*gold, kImmediateHours * chapter->PatrolGoldPerHour);
        } else {
            Log::Error("UIImmediatePatrolPopup: no gold currency row");
        }
        if (SinglePlayCurrencySlot* slot = AddRewardSlot())
            slot->BuildExp(kImmediateHours * chapter->PatrolExpPerHour);
        const auto& ids = chapter->PatrolValuableDropIds;
        const auto& counts = chapter->PatrolValuableDropCounts;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const ValuableDropData* drop = tables->ValuableDrop().GetByDataId(ids[i]);
            // Ids and counts are parallel lists: with three ids and two counts the third drop is
            // logged and left out, while the others are still shown. The count is shown as it
            // stands, not multiplied by the hours.
            if (!drop || i >= counts.size()) {
                Log::Error("UIImmediatePatrolPopup: patrol drop " + std::to_string(ids[i]) +
                           " has no valuable drop row or no count; left out");
                continue;
            }
            if (SinglePlayCurrencySlot* slot = AddRewardSlot())
                slot->Build(*drop, counts[i]);
        }
    }
    const PlayerPatrol* patrol = PatrolAccount::Patrol();
    // Counts energy patrols and not those by advertisement: a maximum of 3 with 1 used leaves 2.
    // Without a patrol record it is 0.
    const int remain = patrol ? patrol->MaxImmediatelyPatrolCount() - patrol->ImmediatelyPatrolCount() : 0;
    if (textRemainCount)
        textRemainCount->text =
            LocalizeManager::Instance().GetText("UIImmediatePatrolPopup_TextRemainCount", remain);
    Show(btnAds, PatrolAccount::CanImmediateByAd());
    Show(btnEnergy, PatrolAccount::CanImmediateByEnergy());
}

void UIImmediatePatrolPopup::OnClose() {
    UIBase::OnClose();
    for (const platform::Handle<SinglePlayCurrencySlot>& slot : rewardSlots)
        if (SinglePlayCurrencySlot* held = slot.Get())
            ObjectPoolManager::Instance().Return(kSlotPool, &held->gameObject());
    // Emptied so that the next close does not return the same slots again.
    rewardSlots.clear();
}

void UIImmediatePatrolPopup::OnClickEnergy() {
    const PlayerPatrol* patrol = PatrolAccount::Patrol();
    // This check also covers a null patrol, so it must stay ahead of the energy comparison, which
    // reads from it.
    if (!PatrolAccount::CanImmediateByEnergy())
        return;
    // Energy equal to the cost is enough: with a cost of 15, 15 passes and 14 brings up the toast.
    if (PatrolAccount::NowEnergy() < patrol->ImmediatelyPatrolEnergy()) {
        if (auto* toast = UIManager::Instance().GetUI<UIToast>()) {
            toast->SetText(LocalizeManager::Instance().GetText("UIImmediatePatrolPopup_NotEnoughEnergy"));
            toast->Open();
        }
        return;
    }
    // The flag tells the two ways apart in the event: 0 for energy, 1 for an advertisement.
    LogEvent(0);
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerPatrolImmediately{});
}

void UIImmediatePatrolPopup::OnClickAds() {
    if (!PatrolAccount::CanImmediateByAd())
        return;
    // The callback may run after the popup is gone, so it holds a handle instead of a bare this
    // and does nothing when the handle reads null.
    AdsManager::Instance().LoadRewardAds([live = platform::Handle<UIImmediatePatrolPopup>(this)] {
        if (UIImmediatePatrolPopup* popup = live.Get())
            popup->CompleteAds();
    });
}

void UIImmediatePatrolPopup::CompleteAds() {
    LogEvent(1);
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerPatrolImmediatelyByAd{});
}

void UIImmediatePatrolPopup::LogEvent(int byAds) {
    std::vector<AnalyticsParameter> parameters;
    // The popup's own parameter goes first, followed by the player level, gold and diamonds.
    parameters.emplace_back(typeid(int), AnalyticsParamKey::ImdPatrolbyAds, byAds);
    PatrolAccount::AppendPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::ImdPatrolGetReward, parameters);
}

}  // namespace tqv
