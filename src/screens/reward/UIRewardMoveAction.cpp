/*
 * Launches the icons that carry rewards to their counters. An AddReward overload finds a target
 * for each record, LaunchOf pairs it with an icon count, and LaunchIcons makes that many slots.
 * Each slot reports back to RemoveReward, which closes the overlay once the slots list is empty.
 * Rewards have to be added before the overlay opens, because OnOpen closes it when there are no
 * slots.
 */
#include "screens/reward/UIRewardMoveAction.h"

#include <algorithm>
#include <string>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayAccountInfo.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/UiDriver.h"
#include "screens/common/TemplateCopy.h"
#include "screens/reward/UIRewardMoveActionSlot.h"

namespace tqv {

void UIRewardMoveAction::OnOpen() {
    UIBase::OnOpen();
    if (ISinglePlayAccountInfo* accountInfo = ScreenLinks::IfExisting<ISinglePlayAccountInfo>())
        accountInfo->Refresh();
    // Records may have produced no icon, for example a list of Buddy rewards alone. No slot would
    // then call RemoveReward, and the overlay would stay open.
    if (slots.empty())
        Close();
}

std::optional<RewardMoveTarget> UIRewardMoveAction::FindTarget(DataType type, CurrencyType currency) {
    const auto found = std::find_if(targets.begin(), targets.end(), [&](const RewardMoveTarget& target) {
        return target.rewardType == type && (type != DataType::Currency || target.crnType == currency);
    });
    if (found == targets.end())
        return std::nullopt;
    // The counter is searched for on first use and kept in the targets entry; once that object is
    // destroyed the handle reads null and the next call searches again. A failed search is logged,
    // yet the target is still returned, so its icon count applies.
    if (!found->targetPos.Get()) {
        found->targetPos =
            platform::Handle<platform::GameObject>(platform::UiDriver::Find(found->targetPath));
        if (!found->targetPos.Get())
            Log::Error("UIRewardMoveAction: no counter at '" + found->targetPath + "'");
    }
    return *found;
}

// The record holds a row id while targets are keyed by currency type, hence the step through the
// table. A missing row gives no target, which LaunchOf turns into one icon.
std::optional<RewardMoveTarget> UIRewardMoveAction::FindCurrencyTarget(int currencyDataId) {
    const DataManager* tables = DataManager::Instance();
    const CurrencyData* currency = tables ? tables->Currency().GetByDataId(currencyDataId) : nullptr;
    if (!currency) {
        Log::Error("UIRewardMoveAction: no currency row " + std::to_string(currencyDataId));
        return std::nullopt;
    }
    return FindTarget(DataType::Currency, currency->CurrencyType);
}

UIRewardMoveAction::Launch UIRewardMoveAction::LaunchOf(std::optional<RewardMoveTarget> target) {
    // Read before the move below empties the optional's content. Without a target one icon is
    // made.
    const int count = target ? target->count : 1;
    return {std::move(target), count};
}

template <class Record>
void UIRewardMoveAction::LaunchIcons(const Launch& launch, const Record& record, bool soleReward) {
    // A count of 0 or less skips the loop, so such a target makes no icon.
    for (int i = 0; i < launch.count; ++i) {
        UIRewardMoveActionSlot* slot = GetSlot();
        if (!slot)
            return;
        // True just for a lone reward with a single icon: a lone gear with count 1 qualifies, a
        // lone gold reward with count 5 does not.
        slot->UseMinInitTime(soleReward && launch.count == 1);
        slot->Build(launch.target, record, [this](UIRewardMoveActionSlot* done) { RemoveReward(done); });
    }
}

void UIRewardMoveAction::AddReward(const std::vector<ValuableDropResultDataRecord>& valuableDropDatas) {
    const bool sole = valuableDropDatas.size() == 1;
    for (const ValuableDropResultDataRecord& record : valuableDropDatas) {
        switch (record.DataType) {
            case DataType::AccountExp:
            case DataType::ValuableDrop:
            case DataType::Gear:
            case DataType::PatrolGold:
                LaunchIcons(LaunchOf(FindTarget(record.DataType)), record, sole);
                break;
            case DataType::Currency:
                LaunchIcons(LaunchOf(FindCurrencyTarget(record.DataId)), record, sole);
                break;
            default:
                LaunchIcons(LaunchOf(std::nullopt), record, sole);
                break;
        }
    }
}

void UIRewardMoveAction::AddReward(const std::vector<RewardDataRecord>& rewardDataRecord) {
    // Counts every record, including those that make no icon, so a gear listed beside a Buddy is
    // not treated as the sole reward.
    const bool sole = rewardDataRecord.size() == 1;
    for (const RewardDataRecord& record : rewardDataRecord) {
        switch (record.DataType) {
            case DataType::AccountExp:
            case DataType::ValuableDrop:
            case DataType::Gear:
            case DataType::PatrolGold:
            case DataType::Energy:
                LaunchIcons(LaunchOf(FindTarget(record.DataType)), record, sole);
                break;
            case DataType::Currency:
                LaunchIcons(LaunchOf(FindCurrencyTarget(record.DataId)), record, sole);
                break;
            // Listed so that it does not fall into the default case, which would launch an icon
            // without a target.
            case DataType::Buddy:
                break;
            default:
                LaunchIcons(LaunchOf(std::nullopt), record, sole);
                break;
        }
    }
}

void UIRewardMoveAction::AddReward(const std::optional<PlayerGearDataRecord>& playerGearDataRecord,
                                   const std::vector<PlayerCurrencyDataRecord>& playerCurrencyDataRecords) {
    // The gear is passed as the sole reward even when currencies follow; those are judged by the
    // size of their own list.
    if (playerGearDataRecord)
        LaunchIcons(LaunchOf(FindTarget(DataType::Gear)), *playerGearDataRecord, true);
    const bool sole = playerCurrencyDataRecords.size() == 1;
    for (const PlayerCurrencyDataRecord& record : playerCurrencyDataRecords)
        LaunchIcons(LaunchOf(FindTarget(DataType::Currency, record.CurrencyType)), record, sole);
}

UIRewardMoveActionSlot* UIRewardMoveAction::GetSlot() {
    auto* slot = InstantiateTemplate<UIRewardMoveActionSlot>(kSlotTemplate, &transform());
    if (!slot) {
        Log::Error(std::string("UIRewardMoveAction: no flying icon template ") + kSlotTemplate);
        return nullptr;
    }
    slot->transform().SetLocalPosition({0, 0, 0});
    slot->gameObject().SetActive(true);
    // Registered before LaunchIcons calls Build, so the finish callback finds the slot in the list
    // whenever it fires.
    slots.emplace_back(slot);
    return slot;
}

void UIRewardMoveAction::RemoveReward(UIRewardMoveActionSlot* slot) {
    // Also drops handles whose slot was destroyed elsewhere; if they stayed, the list would not
    // become empty and the overlay would not close.
    std::erase_if(slots, [slot](const platform::Handle<UIRewardMoveActionSlot>& held) {
        return !held.Get() || held.Get() == slot;
    });
    platform::Destroy(&slot->gameObject());
    if (slots.empty())
        Close();
}

}  // namespace tqv
