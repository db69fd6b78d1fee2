/*
 * Turns one reward into the contents of a nested currency slot: the reward's type picks the table,
 * its id the row, and row and amount go to the slot. Account exp needs no row. SetReceived is
 * independent of Build and only toggles the cover.
 */
#include "screens/mail/UICurrencyRewardSlot.h"

#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "screens/common/TemplateCopy.h"
#include "screens/slots/SinglePlayCurrencySlot.h"

namespace tqv {

// The currency slot is a copy of its own template, made on the first build.
void UICurrencyRewardSlot::Build(const RewardInformation& reward) {
    if (!singlePlayCurrencySlot) {
        singlePlayCurrencySlot =
            InstantiateTemplate<SinglePlayCurrencySlot>("SinglePlayCurrencySlot", &transform());
        if (!singlePlayCurrencySlot)
            return;
        // New children go last and are drawn over earlier ones, so the slot is moved first to stay
        // beneath receivedCover.
        singlePlayCurrencySlot->transform().SetAsFirstSibling();
    }
    const DataManager* tables = DataManager::Instance();
    switch (reward.DataType) {
        case DataType::AccountExp:
            singlePlayCurrencySlot->BuildExp(reward.Amount);
            return;
        case DataType::Currency:
            // When the tables or the row are absent, the error is logged and the nested slot keeps
            // its earlier contents.
            if (const CurrencyData* currency =
                    tables ? tables->Currency().GetByDataId(reward.DataId) : nullptr)
                singlePlayCurrencySlot->Build(*currency, reward.Amount);
            else
                Log::Error("UICurrencyRewardSlot: no currency row " + std::to_string(reward.DataId));
            return;
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop =
                    tables ? tables->ValuableDrop().GetByDataId(reward.DataId) : nullptr)
                singlePlayCurrencySlot->Build(*drop, reward.Amount);
            else
                Log::Error("UICurrencyRewardSlot: no valuable drop row " + std::to_string(reward.DataId));
            return;
        default:
            return;
    }
}

void UICurrencyRewardSlot::SetReceived(bool isReceived) {
    if (receivedCover)
        receivedCover->SetActive(isReceived);
}

}  // namespace tqv
