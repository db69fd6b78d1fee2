#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Database.h"
#include "data/DataManager.h"
#include "data/GearPartType.h"
#include "packets/FieldList.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv::server {

// The buddies placed and the buddy skin worn, kept as an account record beside the gear_equip
// table. BuddyIds holds one id per place ever opened (0: empty); the places open now are counted
// from the evolve steps taken.
struct BuddyEquipRecord {
    std::vector<std::int64_t> BuddyIds;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    std::int64_t SkinBuddyId = 0;

    TQV_FIELDS(BuddyIds, Id, PlayerId, SkinBuddyId)
};

// The gear and gear_equip tables (owned gear and the gear worn in each part) and the account's
// buddy places. Throws SqlError.
class GearStore {
public:
    explicit GearStore(Database& db) : db_(db) {}

    std::vector<PlayerGearDataRecord> All(std::int64_t accountId);
    // The account's gear of that id; none for an id of another account.
    std::optional<PlayerGearDataRecord> Find(std::int64_t accountId, std::int64_t gearId);
    PlayerGearDataRecord Add(std::int64_t accountId, int gearGradeDataId, int level);
    // Stores the record's grade and level under its id, when the account holds it.
    void Put(std::int64_t accountId, const PlayerGearDataRecord& gear);
    // Takes the gear off when it is worn, then deletes it.
    void Remove(std::int64_t accountId, std::int64_t gearId);

    // The account's one equipment record; its id is the account's. It holds one buddy place per
    // BuddyUnlock evolve step taken.
    PlayerGearEquipDataRecord EquipRecord(std::int64_t accountId, const DataManager& tables);
    bool IsPartEquipped(std::int64_t accountId, GearPartType part);
    // The part the gear is worn in; none when it is not worn.
    std::optional<GearPartType> EquippedPart(std::int64_t accountId, std::int64_t gearId);
    void Equip(std::int64_t accountId, GearPartType part, std::int64_t gearId);
    void Unequip(std::int64_t accountId, GearPartType part);
    // The levels of the gears worn, summed.
    std::int64_t EquippedLevelSum(std::int64_t accountId);

    // How many buddy places the evolve steps taken have opened.
    int OpenBuddyPlaces(std::int64_t accountId, const DataManager& tables);
    // The buddy places, sized to the places open now, and the skin worn.
    BuddyEquipRecord BuddyEquip(std::int64_t accountId, const DataManager& tables);
    void PutBuddyEquip(std::int64_t accountId, const BuddyEquipRecord& record);

private:
    Database& db_;
};

}  // namespace tqv::server
