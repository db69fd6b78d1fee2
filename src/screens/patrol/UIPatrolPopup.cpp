/*
 * Shows the gathered patrol rewards in pooled slots and keeps the elapsed time running. Refresh
 * rebuilds everything from PatrolAccount, while Update rewrites just the time text each frame. The
 * rewardSlots list is the shared state: it decides which buttons show and whether a collect tap
 * sends a request. Slots go back to the pool before each rebuild and on closing.
 */
#include "screens/patrol/UIPatrolPopup.h"

#include <chrono>
#include <string>

#include "account/PlayerPatrol.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/patrol/PatrolAccount.h"
#include "screens/patrol/UIImmediatePatrolPopup.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::SetText;
using widgets::Show;

void UIPatrolPopup::OnOpen() {
    UIBase::OnOpen();
    // The cap's guide text is written on opening only; Refresh leaves it as it is.
    SetText(textMaxTime, LocalizeManager::Instance().GetText("UIPatrolPopup_MaxTimeGuide",
                                                             PatrolAccount::MaxPatrolRewardHours()));
    Refresh();
}

void UIPatrolPopup::OnClose() {
    UIBase::OnClose();
    ClearRewardSlots();
}

void UIPatrolPopup::Update() {
    SetTextTime();
}

void UIPatrolPopup::ClearRewardSlots() {
    // The handles may outlive their slots, so one whose slot is gone is skipped instead of being
    // returned to the pool.
    for (const platform::Handle<SinglePlayCurrencySlot>& slot : rewardSlots)
        if (SinglePlayCurrencySlot* held = slot.Get())
            ObjectPoolManager::Instance().Return(kSlotPool, &held->gameObject());
    rewardSlots.clear();
}

// Takes a slot from the pool and records it in rewardSlots, which makes ClearRewardSlots
// responsible for giving it back. Without a rewardContainer the slot hangs under the popup itself.
// Returns null, after logging, when no slot could be had, so callers test the result.
SinglePlayCurrencySlot* UIPatrolPopup::AddRewardSlot() {
    platform::GameObject* object = ObjectPoolManager::Instance().Get(
        AssetKey::TemplateKey, kSlotPool, rewardContainer ? rewardContainer : &transform());
    auto* slot = object ? object->GetComponent<SinglePlayCurrencySlot>() : nullptr;
    if (!slot) {
        Log::Error(std::string("UIPatrolPopup: no slot template ") + kSlotPool);
        return nullptr;
    }
    // The name uses the size before the slot is added, so the first is number 0.
    object->SetName(std::string(kSlotPool) + "_" + std::to_string(rewardSlots.size()));
    // A pooled object may come back at any place among its siblings; moving it last keeps the
    // display in the order of the calls.
    object->transform().SetAsLastSibling();
    rewardSlots.emplace_back(slot);
    return slot;
}

void UIPatrolPopup::Refresh() {
    ClearRewardSlots();
    LocalizeManager& texts = LocalizeManager::Instance();
    const ChapterData* chapter = PatrolAccount::Chapter();
    // Without a chapter both hourly rates read 0.
    SetText(textGoldPerHour,
            texts.GetText("UIPatrolPopup_TextRewardGoldPerHour", chapter ? chapter->PatrolGoldPerHour : 0));
    SetText(textExpPerHour,
            texts.GetText("UIPatrolPopup_TextRewardExpPerHour", chapter ? chapter->PatrolExpPerHour : 0));

    const PlayerPatrol* patrol = PatrolAccount::Patrol();
    if (patrol) {
        const DataManager* tables = DataManager::Instance();
        const CurrencyData* gold =
            tables ? tables->Currency().GetByCurrencyType(CurrencyType::Gold) : nullptr;
        // Gold needs its currency row for the slot, whereas exp has a build of its own and needs
        // none. A zero amount of either gets no slot.
        if (patrol->Gold() > 0) {
            if (!gold)
                Log::Error("UIPatrolPopup: no gold currency row");
            else if (SinglePlayCurrencySlot* slot = AddRewardSlot())
                slot->Build(*gold, patrol->Gold());
        }
        if (patrol->Exp() > 0)
            if (SinglePlayCurrencySlot* slot = AddRewardSlot())
                slot->BuildExp(patrol->Exp());
        for (const PatrolValuableDropInfo& info : patrol->ValuableDropInfos())
            if (SinglePlayCurrencySlot* slot = AddRewardSlot())
                slot->Build(*info.Data, info.Count);
        for (const platform::Handle<SinglePlayCurrencySlot>& slot : rewardSlots)
            slot.Get()->ActiveTooltip(&transform());
    }
    // The collect button follows the slots really built, not the amounts: with no patrol, or when
    // no slot could be made, the disabled one shows.
    const bool hasReward = !rewardSlots.empty();
    Show(btnGet, hasReward);
    Show(btnGetDisable, !hasReward);
    const bool immediate = PatrolAccount::CanImmediateByAd() || PatrolAccount::CanImmediateByEnergy();
    // Either way of paying is enough to enable the immediate patrol.
    Show(btnImmediate, immediate);
    Show(btnImmediateDisable, !immediate);
    SetTextTime();
}

void UIPatrolPopup::SetTextTime() {
    const PlayerPatrol* patrol = PatrolAccount::Patrol();
    if (!patrol || !textPatrolTime)
        return;
    using std::chrono::duration_cast;
    // Measured against the server's time rather than the device clock. The alert needs more than
    // the cap; at exactly the cap the time is still shown.
    const auto elapsed = ApiNetworkManager::Instance().ServerTime() - patrol->LastRewardAt();
    const auto cap = std::chrono::hours(PatrolAccount::MaxPatrolRewardHours());
    LocalizeManager& texts = LocalizeManager::Instance();
    std::string inner;
    if (elapsed > cap) {
        inner = texts.GetText("UIPatrolPopup_MaxTimeAlert");
    } else {
        // Hours of the day part only, as the clock shows them.
        const auto seconds = std::max<std::int64_t>(duration_cast<std::chrono::seconds>(elapsed).count(), 0);
        // Whole days drop out: 26 h 5 min is 93,900 s, and modulo 86,400 that leaves 7,500 s,
        // shown as 2 h 5 min. The clamp above turns a start later than the server's time into
        // zero.
        inner = base::FormatTimeOfDay(std::chrono::seconds(seconds % (24 * 3600)), true);
    }
    textPatrolTime->text = texts.GetText("UIPatrolPopup_TextPatrolTime", inner);
}

void UIPatrolPopup::OnClickImmediate() {
    UIManager::Instance().OpenUI<UIImmediatePatrolPopup>();
}

// With no slots it explains itself in a toast and sends nothing. Otherwise it logs the event and
// sends the request; the slots stay as they are until the next Refresh or closing.
void UIPatrolPopup::OnClickGetReward() {
    if (rewardSlots.empty()) {
        if (auto* toast = UIManager::Instance().GetUI<UIToast>()) {
            toast->SetText(LocalizeManager::Instance().GetText("UIPatrolPopup_NotExistReward"));
            toast->Open();
        }
        return;
    }
    LogEvent();
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerPatrolGet{});
}

void UIPatrolPopup::LogEvent() {
    std::vector<AnalyticsParameter> parameters;
    PatrolAccount::AppendPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::PatrolGetReward, parameters);
}

}  // namespace tqv
