/*
 * Shows one evolve step and sends the request to unlock it. Build stores the step, fills the
 * texts, and settles two separate questions: whether the step is next in its line, which shows the
 * button, and whether the balance covers the cost, which sets canUnlock. OnClickUnlock relies on
 * both results from the last Build. The static helpers hold the step, currency and cost rules that
 * the rows use too.
 */
#include "screens/evolve/SinglePlayEvolveTooltip.h"

#include <algorithm>
#include <vector>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "screens/evolve/SinglePlayEvolveSlot.h"

namespace tqv {
namespace {

int AccountLevel() {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    return spec ? spec->Level() : 0;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

}  // namespace

int SinglePlayEvolveTooltip::GetMaxStep(int groupId) {
    const MyPlayerEvolveComponent* evolve = MyPlayer::IsReady() ? MyPlayer::Instance().Evolve() : nullptr;
    const DataManager* tables = DataManager::Instance();
    if (!evolve || !tables)
        return 0;
    int maxStep = 0;
    // Takes the maximum, not a count, so the order of the owned entries does not matter. An entry
    // whose id has no table row is skipped.
    for (const Entities::PlayerEvolve* owned : evolve->Values()) {
        const EvolveData* row = tables->Evolve().GetByDataId(owned->DataId());
        if (row && row->GroupId == groupId)
            maxStep = std::max(maxStep, row->Step);
    }
    return maxStep;
}

CurrencyType SinglePlayEvolveTooltip::CostCurrency(const EvolveData& step) {
    // Cost makes the same choice by GroupId. The two must stay in step, or a price would be
    // compared with the balance of another currency.
    return step.GroupId == SinglePlayEvolveSlot::kNormalLine ? CurrencyType::Gold
                                                             : CurrencyType::PotentialStone;
}

std::int64_t SinglePlayEvolveTooltip::Cost(const EvolveData& step) {
    return step.GroupId == SinglePlayEvolveSlot::kNormalLine ? step.GoldCost : step.EvolveStoneCost;
}

std::int64_t SinglePlayEvolveTooltip::OwnedAmount(CurrencyType currencyType) {
    const MyPlayerCurrencyComponent* currencies =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency() : nullptr;
    const PlayerCurrency* owned = currencies ? currencies->GetByCurrencyType(currencyType) : nullptr;
    return owned ? owned->Amount() : 0;
}

void SinglePlayEvolveTooltip::Build(const EvolveData& step) {
    // Only the pointer is kept, so the row must outlive its use here; OnClickUnlock and LogEvent
    // read it later.
    singlePlayEvolveData = &step;
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textName, texts.GetText(step.DisplayName));
    SetText(textDesc, texts.GetText(step.Description));
    if (step.SkillEffectValues.empty())
        Log::Error("SinglePlayEvolveTooltip: evolve " + std::to_string(step.Id) + " has no effect value");
    // Only the first effect value is shown. An empty list is logged and shown as zero instead of
    // reading a missing element.
    const float value = step.SkillEffectValues.empty() ? 0.0f : step.SkillEffectValues.front();
    std::string valueText = "+";
    valueText += LocalizeManager::ToText(value);
    SetText(textValue, valueText);

    // With step 3 as the highest owned, only step 4 gets the button; owned steps and step 5 do
    // not. The cost plays no part here, so a step that is too expensive still shows its button.
    const bool isNext = AccountLevel() >= step.Level && GetMaxStep(step.GroupId) + 1 == step.Step;
    if (btnUnlock)
        btnUnlock->gameObject().SetActive(isNext);

    const CurrencyType currencyType = CostCurrency(step);
    const DataManager* tables = DataManager::Instance();
    const CurrencyData* currency = tables ? tables->Currency().GetByCurrencyType(currencyType) : nullptr;
    if (imageCost && currency)
        imageCost->spriteName = currency->IconImage;
    const std::int64_t cost = Cost(step);
    // Worked out once per Build. A balance that changes while the tooltip is open counts only
    // after the next Build.
    canUnlock = OwnedAmount(currencyType) >= cost;
    const std::string costText = "x " + base::FormatGrouped(cost);
    // The color tag turns the cost red when the balance is too small.
    SetText(textUnlockValu, canUnlock ? costText : "<color=#ff0000>" + costText + "</color>");
}

void SinglePlayEvolveTooltip::OnClickUnlock() {
    if (!singlePlayEvolveData)
        return;
    // Too small a balance ends here with the label's alert and, if there is a toast, a warning;
    // nothing is logged or sent.
    if (!canUnlock) {
        if (animTextCost)
            animTextCost->SetTrigger(textAlertAnimKey);
        if (auto* toast = UIManager::Instance().GetUI<UIToast>()) {
            toast->SetText(LocalizeManager::Instance().GetText("WarningUnlockEvolve"));
            toast->Open();
        }
        return;
    }
    // Logged before sending, so the event records an unlock request and not its success, with the
    // balances held at that moment. This method does not mark the step as owned itself.
    LogEvent();
    RequestPackets::PlayerEvolve request;
    request.EvolveDataId = singlePlayEvolveData->Id;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

// Needs singlePlayEvolveData to be set; OnClickUnlock checks it first. The id and level go out as
// strings, the balances as 64-bit integers, each matching its declared type.
void SinglePlayEvolveTooltip::LogEvent() {
    AnalyticsManager::Instance().LogEvent(
        AnalyticsKey::EvolveUnlock,
        std::vector<AnalyticsParameter>{
            {typeid(std::string), AnalyticsParamKey::EvolveId, std::to_string(singlePlayEvolveData->Id)},
            {typeid(std::string), AnalyticsParamKey::PlayerLevel, std::to_string(AccountLevel())},
            {typeid(std::int64_t), AnalyticsParamKey::PlayerGold, OwnedAmount(CurrencyType::Gold)},
            {typeid(std::int64_t), AnalyticsParamKey::PlayerDia, OwnedAmount(CurrencyType::Diamond)},
        });
}

}  // namespace tqv
