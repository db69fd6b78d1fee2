/*
 * Reveals a list of rewards one slot at a time and passes the same list to the reward overlay on
 * closing. Build copies and orders the records and resets the counters, then Update makes the next
 * slot whenever the base class says one is due. slotIdx marks the next record to show.
 */
#include "screens/patrol/UIPatrolResultPopup.h"

#include <utility>

#include "data/DataManager.h"
#include "framework/UIManager.h"
#include "screens/patrol/UIPatrolResultSlot.h"
#include "screens/reward/UIRewardMoveAction.h"

namespace tqv {
namespace {

bool IsGold(const ValuableDropResultDataRecord& record) {
    if (record.DataType != DataType::Currency)
        return false;
    const DataManager* tables = DataManager::Instance();
    const CurrencyData* currency = tables ? tables->Currency().GetByDataId(record.DataId) : nullptr;
    return currency && currency->CurrencyType == CurrencyType::Gold;
}

}  // namespace

void UIPatrolResultPopup::Build(const std::vector<ValuableDropResultDataRecord>& rewards) {
    results = rewards;
    curMakeDelay = 0;
    slotIdx = 0;
    // Gold moves to the front and exp to the second place, by swaps in one walk.
    for (std::size_t i = 0; i < results.size(); ++i) {
        // For exp, gear, gold the walk gives gear, exp, gold at i = 0 and gold, exp, gear at i =
        // 2. Swapping does not keep the order of the other rewards.
        if (IsGold(results[i])) {
            if (i != 0)
                std::swap(results[0], results[i]);
        } else if (results[i].DataType == DataType::AccountExp && i != 1 && results.size() >= 2) {
            std::swap(results[1], results[i]);
        }
    }
    isMakeStart = !results.empty();
}

void UIPatrolResultPopup::Update() {
    if (!isMakeStart || !IsSlotDue())
        return;
    if (slotIdx < static_cast<int>(results.size())) {
        MakeSlot(results[slotIdx]);
        // The index advances even if no slot could be made, so one failure does not hold up the
        // rest.
        ++slotIdx;
        curMakeDelay = 0;
        return;
    }
    isMakeStart = false;
}

UIPatrolResultSlot* UIPatrolResultPopup::GetSlot() {
    return MakeSlotCopy<UIPatrolResultSlot>(kSlotTemplate);
}

void UIPatrolResultPopup::MakeSlot(const ValuableDropResultDataRecord& record) {
    if (UIPatrolResultSlot* slot = GetSlot())
        slot->Build(record);
}

void UIPatrolResultPopup::OnClose() {
    UIResultPopup::OnClose();
    if (UIRewardMoveAction* overlay = UIManager::Instance().GetUI<UIRewardMoveAction>()) {
        // The whole list is handed over, including records whose slots were not yet revealed.
        overlay->AddReward(results);
        overlay->Open();
    }
}

}  // namespace tqv
