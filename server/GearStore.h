#pragma once
#include <cstdint>
#include <vector>

#include "Database.h"
#include "data/GearPartType.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv::server {

// The gear and gear_equip tables: owned gear and the gear worn in each part. Throws SqlError.
class GearStore {
public:
    explicit GearStore(Database& db) : db_(db) {}

    std::vector<PlayerGearDataRecord> All(std::int64_t accountId);
    PlayerGearDataRecord Add(std::int64_t accountId, int gearGradeDataId, int level);
    // The account's one equipment record; its id is the account's. No buddy slot is open yet.
    PlayerGearEquipDataRecord EquipRecord(std::int64_t accountId);
    bool IsPartEquipped(std::int64_t accountId, GearPartType part);
    void Equip(std::int64_t accountId, GearPartType part, std::int64_t gearId);

private:
    Database& db_;
};

}  // namespace tqv::server
