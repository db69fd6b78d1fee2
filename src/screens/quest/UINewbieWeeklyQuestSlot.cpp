/*
 * Fills one quest row from a player's quest module and answers its go and get buttons. Build keeps
 * the address of the module it is given and the click handlers read through it later, so the
 * module must stay alive as long as the row can be clicked.
 */
#include "screens/quest/UINewbieWeeklyQuestSlot.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PeriodPointQuestModuleReward.h"
#include "platform/GameObject.h"
#include "screens/quest/QuestRows.h"

namespace tqv {

void UINewbieWeeklyQuestSlot::Build(const PlayerPeriodPointQuestModule& module,
                                    platform::Transform* container) {
    // Stored before the data check: without a data row the texts and buttons keep their earlier
    // look, while clicks already refer to the new module.
    playerPeriodPointQuestModule = &module;
    const PeriodPointQuestModuleData* data = module.Data();
    if (!data)
        return;
    questrows::SetText(textPoint, std::to_string(data->RewardPoint));
    questrows::SetText(textQuestName, LocalizeManager::Instance().GetText(data->DisplayName));
    questrows::SetGauge(questGauge, questrows::Ratio(module.Value(), data->QuestValue));
    questrows::SetText(textQuestGauge, questrows::Progress(module.Value(), data->QuestValue));
    BuildReward(*data, container);
    // Hiding all three first leaves at most one visible. The claimed state is tested first, so it
    // wins over Rewardable().
    questrows::Show(btnMove, false);
    questrows::Show(btnGet, false);
    questrows::Show(btnComplete, false);
    if (module.IsReward())
        questrows::Show(btnComplete, true);
    else if (module.Rewardable())
        questrows::Show(btnGet, true);
    else
        questrows::Show(btnMove, true);
}

// Exp, valuable drops and currencies are shown; any other reward hides the slot.
void UINewbieWeeklyQuestSlot::BuildReward(const PeriodPointQuestModuleData& data,
                                          platform::Transform* container) {
    SinglePlayCurrencySlot* slot = questrows::PlacedCurrencySlot(singlePlayCurrencySlot);
    if (!slot)
        return;
    const RewardData* reward = DataManager::Instance()->Reward().GetDataByGroupId(data.RewardGroupId);
    // ShowReward stands last in the chain, so it runs just for an existing row of these three
    // kinds, and its own false result hides the slot too.
    const bool shown =
        reward &&
        (reward->DataType == DataType::AccountExp || reward->DataType == DataType::ValuableDrop ||
         reward->DataType == DataType::Currency) &&
        questrows::ShowReward(*slot, *reward);
    slot->gameObject().SetActive(shown);
    if (shown)
        slot->ActiveTooltip(container);
}

void UINewbieWeeklyQuestSlot::OnClickMove() {
    const PeriodPointQuestModuleData* data =
        playerPeriodPointQuestModule ? playerPeriodPointQuestModule->Data() : nullptr;
    UIManager::Instance().GoTo(data ? data->Indicator : std::string());
}

void UINewbieWeeklyQuestSlot::OnClickGet() {
    // Checked again at click time, because the module may have changed since Build chose the
    // button.
    if (!playerPeriodPointQuestModule || !playerPeriodPointQuestModule->Rewardable())
        return;
    RequestPackets::PeriodPointQuestModuleReward request;
    request.PeriodQuestPointRewardDataId = playerPeriodPointQuestModule->DataId();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

}  // namespace tqv
