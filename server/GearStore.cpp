#include "GearStore.h"

namespace tqv::server {

std::vector<PlayerGearDataRecord> GearStore::All(std::int64_t accountId) {
    SqlStatement& statement =
        db_.Prepare("SELECT id, data_id, level FROM gear WHERE account_id = ?1 ORDER BY id");
    statement.BindInt(1, accountId);
    std::vector<PlayerGearDataRecord> records;
    while (statement.Step()) {
        PlayerGearDataRecord& record = records.emplace_back();
        record.Id = statement.Int(0);
        record.DataId = static_cast<std::int32_t>(statement.Int(1));
        record.Level = static_cast<std::int32_t>(statement.Int(2));
        record.PlayerId = accountId;
    }
    return records;
}

PlayerGearDataRecord GearStore::Add(std::int64_t accountId, int gearGradeDataId, int level) {
    SqlStatement& statement =
        db_.Prepare("INSERT INTO gear (account_id, data_id, level) VALUES (?1, ?2, ?3)");
    statement.BindInt(1, accountId).BindInt(2, gearGradeDataId).BindInt(3, level);
    statement.Run();
    PlayerGearDataRecord record;
    record.Id = db_.LastInsertRowId();
    record.DataId = gearGradeDataId;
    record.Level = level;
    record.PlayerId = accountId;
    return record;
}

PlayerGearEquipDataRecord GearStore::EquipRecord(std::int64_t accountId) {
    SqlStatement& statement =
        db_.Prepare("SELECT part_type, gear_id FROM gear_equip WHERE account_id = ?1 ORDER BY part_type");
    statement.BindInt(1, accountId);
    PlayerGearEquipDataRecord record;
    record.Id = accountId;
    record.PlayerId = accountId;
    while (statement.Step()) {
        record.EquipInformations.emplace_back(static_cast<GearPartType>(statement.Int(0)), statement.Int(1));
    }
    return record;
}

bool GearStore::IsPartEquipped(std::int64_t accountId, GearPartType part) {
    SqlStatement& statement =
        db_.Prepare("SELECT 1 FROM gear_equip WHERE account_id = ?1 AND part_type = ?2");
    statement.BindInt(1, accountId).BindInt(2, static_cast<std::int64_t>(part));
    const bool equipped = statement.Step();
    statement.Reset();
    return equipped;
}

void GearStore::Equip(std::int64_t accountId, GearPartType part, std::int64_t gearId) {
    SqlStatement& statement = db_.Prepare(
        "INSERT INTO gear_equip (account_id, part_type, gear_id) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (account_id, part_type) DO UPDATE SET gear_id = excluded.gear_id");
    statement.BindInt(1, accountId).BindInt(2, static_cast<std::int64_t>(part)).BindInt(3, gearId);
    statement.Run();
}

}  // namespace tqv::server
