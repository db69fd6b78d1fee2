/*
 * Keeps the account's gear in step with the replies and answers what is equipped and what can be
 * merged. The equip record holds ids, which are resolved against the held gear at the time of the
 * call. Reply handlers pass currencies on to the currency component and store or remove gear here.
 */
#include "account/MyPlayerGearComponent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/Log.h"

namespace tqv {

void MyPlayerGearComponent::DeleteByIds(std::span<const std::int64_t> ids) {
    for (const std::int64_t id : ids)
        holding_.Remove(id);
}

std::map<GearPartType, PlayerGear*> MyPlayerGearComponent::Equips() const {
    std::map<GearPartType, PlayerGear*> equips;
    if (!equip_)
        return equips;
    // A part whose gear is not held stays in the map with a null pointer, so callers must check
    // the value and not just the key.
    for (const auto& [part, gearId] : equip_->EquipInformations)
        equips[part] = GetById(gearId);
    return equips;
}

std::vector<PlayerGear*> MyPlayerGearComponent::GearsExceptEquips() const {
    const std::map<GearPartType, PlayerGear*> equips = Equips();
    std::vector<PlayerGear*> rest;
    for (PlayerGear* gear : Values()) {
        // Compares pointers, not ids; a null entry from Equips matches no held gear.
        const bool equipped =
            std::ranges::any_of(equips, [gear](const auto& equip) { return equip.second == gear; });
        if (!equipped)
            rest.push_back(gear);
    }
    return rest;
}

const std::vector<std::int64_t>& MyPlayerGearComponent::EquipBuddyIds() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // equip record. Otherwise the reference points into the stored record and follows its updates.
    static const std::vector<std::int64_t> noSlots;
    return equip_ ? equip_->EquipBuddyIds : noSlots;
}

std::vector<int> MyPlayerGearComponent::GetGradeUpAvailableDataIds() const {
    std::vector<int> ids;
    // Each grade is counted separately because its grade-up row sets its own material count.
    for (const GearGradeType grade : {GearGradeType::Common, GearGradeType::Uncommon, GearGradeType::Rare}) {
        const std::vector<int> ofGrade = GetGradeUpAvailableDataIds(grade, Values());
        ids.insert(ids.end(), ofGrade.begin(), ofGrade.end());
    }
    return ids;
}

std::vector<int> MyPlayerGearComponent::GetGradeUpAvailableDataIds(GearGradeType gradeType,
                                                                   std::span<PlayerGear* const> gears) {
    // Relies on the order of the enum values: Elite0 and everything after it is turned away before
    // the table is read.
    if (gradeType >= GearGradeType::Elite0)
        return {};
    const DataManager* tables = DataManager::Instance();
    const GearGradeUpData* gradeUp = tables ? tables->GearGradeUp().GetByGradeType(gradeType) : nullptr;
    if (!gradeUp)
        return {};

    // A list of pairs rather than a map, since a map would sort by id and lose the order of first
    // appearance.
    std::vector<std::pair<int, int>> countByGradeId;  // in the order of each id's first gear
    for (const PlayerGear* gear : gears) {
        const GearGradeData* grade = gear->GearGradeData();
        // A gear without a grade row is logged and not counted, but the others still are.
        if (!grade) {
            Log::Error("GearGradeData " + std::to_string(gear->DataId()) + " IS NOT IN THE TABLE");
            continue;
        }
        if (grade->GearGradeType != gradeType)
            continue;
        auto counted = std::ranges::find(countByGradeId, grade->Id, &std::pair<int, int>::first);
        if (counted == countByGradeId.end())
            countByGradeId.emplace_back(grade->Id, 1);
        else
            ++counted->second;
    }

    std::vector<int> ids;
    for (const auto& [gradeId, count] : countByGradeId)
        if (count >= gradeUp->MaterialCount + 1)
            ids.push_back(gradeId);
    return ids;
}

void MyPlayerGearComponent::StoreGearAndCurrencies(
    const std::optional<PlayerGearDataRecord>& gear,
    const std::optional<std::vector<PlayerCurrencyDataRecord>>& currencies) {
    // Gear and currencies may be absent independently, so a missing gear record does not hold back
    // the currencies.
    if (gear)
        AddOrUpdate(*gear);
    Owner().Currency()->AddOrUpdate(currencies);
}

void MyPlayerGearComponent::HandlePlayerGearLevelUpResult(
    const ReplyPackets::PlayerGearLevelUpResult& result) {
    StoreGearAndCurrencies(result.PlayerGearDataRecord, result.CurrencyDataRecords);
}

void MyPlayerGearComponent::HandlePlayerGearLevelDownResult(
    const ReplyPackets::PlayerGearLevelDownResult& result) {
    StoreGearAndCurrencies(result.PlayerGearDataRecord, result.CurrencyDataRecords);
}

void MyPlayerGearComponent::HandlePlayerGearGradeDownResult(
    const ReplyPackets::PlayerGearGradeDownResult& result) {
    StoreGearAndCurrencies(result.PlayerGearDataRecord, result.CurrencyDataRecords);
}

void MyPlayerGearComponent::HandlePlayerGearGradeUpResult(
    const ReplyPackets::PlayerGearGradeUpResult& result) {
    Owner().Currency()->AddOrUpdate(result.PlayerCurrencyDataRecords);
    if (result.GardeUpGearDataRecord)
        AddOrUpdate(*result.GardeUpGearDataRecord);
    DeleteByIds(result.DeletedGearIds);
}

void MyPlayerGearComponent::HandlePlayerGearGradeUpAvailableResult(
    const ReplyPackets::PlayerGearGradeUpAvailableResult& result) {
    Owner().Currency()->AddOrUpdate(result.PlayerCurrencyDataRecords);
    // Takes a list of raised gears where the single merge takes one record; the order of storing
    // and removing is the same.
    AddOrUpdate(result.GardeUpGearDataRecords);
    DeleteByIds(result.DeletedGearIds);
}

}  // namespace tqv
