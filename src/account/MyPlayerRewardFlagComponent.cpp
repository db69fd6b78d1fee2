/*
 * Looks up and removes reward flags, and turns granted rewards into account records. Plain rewards
 * are first rewritten as drops, so both public entry points end in the same switch over the data
 * type. Most kinds have an Apply method that finds the table row, builds a record with the
 * player's id and merges it into the sibling component reached through Owner. Energy is the
 * exception: no amount is applied here, only a refresh is requested. The login spec should be in
 * place first, because the player id written into the records reads as 0 without it.
 */
#include "account/MyPlayerRewardFlagComponent.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerEnergyRefresh.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

// The table row a drop names; none, with a log, when the tables or the row are missing.
template <typename Manager>
const typename Manager::Row* DropRow(const Manager& (DataManager::*table)() const,
                                     const ValuableDropResultDataRecord& drop) {
    const DataManager* tables = DataManager::Instance();
    // The member pointer chooses the table and also fixes Manager, so the row type follows from
    // the accessor the caller passes.
    const typename Manager::Row* row = tables ? (tables->*table)().GetByDataId(drop.DataId) : nullptr;
    if (!row)
        platform::EngineLog::Error("DROP " + std::string(EnumName(drop.DataType)) + " " +
                                   std::to_string(drop.DataId) + " HAS NO TABLE ROW; SKIPPED");
    return row;
}

}  // namespace

std::vector<PlayerRewardFlag*> MyPlayerRewardFlagComponent::GetAllByTypeValue(RewardFlagType type,
                                                                              std::string_view value) const {
    std::vector<PlayerRewardFlag*> found;
    for (PlayerRewardFlag* flag : Values()) {
        if (flag->RewardFlagType() == type && flag->Value() == value)
            found.push_back(flag);
    }
    return found;
}

PlayerRewardFlag* MyPlayerRewardFlagComponent::GetByTypeValueDataId(RewardFlagType type,
                                                                    std::string_view value,
                                                                    int dataId) const {
    const auto& flags = Values();
    const auto found = std::find_if(flags.begin(), flags.end(), [&](const PlayerRewardFlag* flag) {
        return flag->RewardFlagType() == type && flag->Value() == value && flag->DataId() == dataId;
    });
    return found == flags.end() ? nullptr : *found;
}

void MyPlayerRewardFlagComponent::Clear(RewardFlagType type) {
    // The ids are gathered first because Values is the holding's own list; removing inside that
    // loop would change the list while it is being walked.
    std::vector<std::int64_t> ids;
    for (const PlayerRewardFlag* flag : Values()) {
        if (flag->RewardFlagType() == type)
            ids.push_back(flag->Id());
    }
    for (const std::int64_t id : ids)
        holding_.Remove(id);
}

void MyPlayerRewardFlagComponent::HandleRewardDataRecords(
    const std::optional<std::vector<RewardDataRecord>>& records, const std::vector<int>& currencyDataIds) {
    if (!records)
        return;
    std::vector<ValuableDropResultDataRecord> drops;
    drops.reserve(records->size());
    // Filled by position, so the values must follow the member order of the drop record. The false
    // is a constant, as no field of the reward supplies it.
    for (const RewardDataRecord& reward : *records)
        drops.push_back(
            {reward.DataId, reward.DataType, reward.Id, false, reward.PlayerId, reward.RewardCount});
    HandleValuableDropDataRecords(drops, currencyDataIds);
}

void MyPlayerRewardFlagComponent::HandleValuableDropDataRecords(
    const std::optional<std::vector<ValuableDropResultDataRecord>>& records,
    const std::vector<int>& currencyDataIds) {
    if (!records)
        return;
    for (const ValuableDropResultDataRecord& drop : *records) {
        switch (drop.DataType) {
            case DataType::AccountExp:
                break;  // the reply's own level and experience carry it
            case DataType::Currency:
                ApplyCurrency(drop, currencyDataIds);
                break;
            case DataType::Gear:
                ApplyGear(drop);
                break;
            case DataType::Buddy:
                ApplyBuddy(drop);
                break;
            case DataType::PeriodProduct:
                ApplyPeriodProduct(drop);
                break;
            case DataType::AccountLevelProduct:
                ApplyAccountLevelProduct(drop);
                break;
            case DataType::Energy:
                RequestEnergyRefresh();  // the amount arrives with the refresh's reply
                break;
            default:
                platform::EngineLog::Error("DROP OF DATA TYPE " +
                                           std::to_string(static_cast<int>(drop.DataType)) +
                                           " IS NOT IMPLEMENTED; SKIPPED");
                break;
        }
    }
}

void MyPlayerRewardFlagComponent::ApplyCurrency(const ValuableDropResultDataRecord& drop,
                                                const std::vector<int>& currencyDataIds) {
    // Tested before the row lookup, so a skipped currency logs nothing even when its row is
    // missing.
    if (std::find(currencyDataIds.begin(), currencyDataIds.end(), drop.DataId) != currencyDataIds.end())
        return;
    const CurrencyData* row = DropRow(&DataManager::Currency, drop);
    if (!row)
        return;
    Owner().Currency()->AddOrAddValue(
        PlayerCurrencyDataRecord{drop.RewardCount, row->CurrencyType, drop.Id, Owner().Spec()->Id()});
}

// One drop record is one gear; a gear after the shop tutorial queues the gear tutorial until it is done.
void MyPlayerRewardFlagComponent::ApplyGear(const ValuableDropResultDataRecord& drop) {
    const GearGradeData* row = DropRow(&DataManager::GearGrade, drop);
    if (!row)
        return;
    // RewardCount is not read for gear: three gears must arrive as three drops, each with its own
    // id.
    Owner().Gear()->AddOrUpdate(PlayerGearDataRecord{row->Id, drop.Id, 1, Owner().Spec()->Id()});
    MyPlayerPlayerFlagComponent& flags = *Owner().PlayerFlag();
    // The check looks at finished tutorials, not at the waiting queue, so two gear drops in one
    // reply queue the tutorial twice.
    if (flags.CheckTutorial(TutorialType::Shop) && !flags.CheckTutorial(TutorialType::Gear))
        flags.AddTuto(TutorialType::Gear);
}

// A buddy already held keeps its id, level and step; a new one starts at level 1, step 1.
void MyPlayerRewardFlagComponent::ApplyBuddy(const ValuableDropResultDataRecord& drop) {
    const BuddyData* row = DropRow(&DataManager::Buddy, drop);
    if (!row)
        return;
    // Searched by table id, because a repeated drop of the same buddy may carry another record id.
    const PlayerBuddy* held = Owner().Buddy()->GetByDataId(row->Id);
    PlayerBuddyDataRecord record{1, row->Id, drop.Id, 1, Owner().Spec()->Id()};
    if (held) {
        // The held id replaces the drop's, so the merge meets the existing record. Without these
        // three lines a repeated drop would put a trained buddy back to its starting values.
        record.Id = held->GetRecord().Id;
        record.Level = held->GetRecord().Level;
        record.BreakthroughStep = held->GetRecord().BreakthroughStep;
    }
    Owner().Buddy()->AddOrUpdate(record);
}

// The same product still in effect is extended; any other case starts a new period today, with one
// daily reward due at once.
void MyPlayerRewardFlagComponent::ApplyPeriodProduct(const ValuableDropResultDataRecord& drop) {
    const PeriodProductData* row = DropRow(&DataManager::PeriodProduct, drop);
    if (!row)
        return;
    const PlayerPeriodProduct* held = Owner().PeriodProduct()->GetByDataId(drop.DataId);
    // The table's Duration counts whole days.
    const std::chrono::days duration(row->Duration);
    PlayerPeriodProductDataRecord record;
    record.Id = drop.Id;
    record.PeriodProductDataId = row->Id;
    record.PlayerId = Owner().Spec()->Id();
    // All three tests matter: a product found by table id may belong to a different record or may
    // have run out, and its old dates must not be carried on.
    if (held && held->Id() == drop.Id && held->IsEffect()) {
        record.StartAt = held->StartAt();
        // Counted from the old end and not from now, so the remaining days are kept: a product
        // ending on 20 May with a Duration of 30 now ends on 19 June. The start and the last
        // reward time stay, so extending grants no extra daily reward.
        record.ExpiredAt = held->ExpiredAt() + duration;
        record.LastRewardAt = held->LastRewardAt();
    } else {
        // The server clock is used, not the device's. With a Duration of 30 and a server time of
        // 10 May 15:00, the period starts on 10 May, ends on 9 June, and the last reward is set to
        // 9 May 15:00.
        const DateTime now = ApiNetworkManager::Instance().ServerTime();
        record.StartAt = now.Date();
        record.ExpiredAt = record.StartAt + duration;
        record.LastRewardAt = now - std::chrono::days(1);
    }
    Owner().PeriodProduct()->AddOrUpdate(record);
    // Sent after the merge, when MaxEnergy already includes this product. A product that adds no
    // energy to the cap needs no refresh.
    if (row->MaxEnergyAddAmount >= 1)
        RequestEnergyRefresh();
}

void MyPlayerRewardFlagComponent::ApplyAccountLevelProduct(const ValuableDropResultDataRecord& drop) {
    const AccountLevelProductData* row = DropRow(&DataManager::AccountLevelProduct, drop);
    // A product already held is left untouched, since merging the record below would replace its
    // last field with an empty value.
    if (!row || Owner().AccountLevelProduct()->GetByDataId(row->Id))
        return;
    Owner().AccountLevelProduct()->AddOrUpdate(
        PlayerAccountLevelProductDataRecord{row->Id, drop.Id, Owner().Spec()->Id(), {}});
}

// The sender refuses a refresh already queued, so several energy drops send one request.
void MyPlayerRewardFlagComponent::RequestEnergyRefresh() {
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerEnergyRefresh{});
}

}  // namespace tqv
