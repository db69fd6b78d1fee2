/*
 * Keeps owned gear as gear rows and worn gear as gear_equip rows that name a gear id, so wearing
 * or taking off leaves the gear row alone. Find, Put and Remove match a gear by both id and
 * account. Buddy places live in a separate account record, fitted to the evolve steps taken
 * whenever BuddyEquip reads it, and EquipRecord joins both sources into one record. No method here
 * begins a transaction, so changes that must hold together rely on the caller's.
 */
#include "GearStore.h"

#include <algorithm>

#include "RecordStore.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::server {
namespace {

// Reads columns by position, so each SELECT passed here must list id, data_id, level in that
// order. The account is not selected; the caller's filter value fills PlayerId.
PlayerGearDataRecord GearOf(SqlStatement& statement, std::int64_t accountId) {
    PlayerGearDataRecord record;
    record.Id = statement.Int(0);
    record.DataId = static_cast<std::int32_t>(statement.Int(1));
    record.Level = static_cast<std::int32_t>(statement.Int(2));
    record.PlayerId = accountId;
    return record;
}

}  // namespace

std::vector<PlayerGearDataRecord> GearStore::All(std::int64_t accountId) {
    SqlStatement& statement =
        db_.Prepare("SELECT id, data_id, level FROM gear WHERE account_id = ?1 ORDER BY id");
    statement.BindInt(1, accountId);
    std::vector<PlayerGearDataRecord> records;
    while (statement.Step()) {
        records.push_back(GearOf(statement, accountId));
    }
    return records;
}

std::optional<PlayerGearDataRecord> GearStore::Find(std::int64_t accountId, std::int64_t gearId) {
    SqlStatement& statement =
        db_.Prepare("SELECT id, data_id, level FROM gear WHERE id = ?1 AND account_id = ?2");
    statement.BindInt(1, gearId).BindInt(2, accountId);
    // The account is part of the match, so another account's gear looks the same as a missing one.
    if (!statement.Step()) {
        return std::nullopt;
    }
    PlayerGearDataRecord record = GearOf(statement, accountId);
    // Only one row is read and Step is not run to its end, so the reset ends the query; the
    // columns must be copied out before it.
    statement.Reset();
    return record;
}

PlayerGearDataRecord GearStore::Add(std::int64_t accountId, int gearGradeDataId, int level) {
    // The new id is one above the highest in the whole table, across accounts; an empty table
    // starts from IdBase. With a base of 1000 the first gear gets 1001, the next 1002.
    SqlStatement& statement = db_.Prepare(
        "INSERT INTO gear (id, account_id, data_id, level) "
        "VALUES ((SELECT coalesce(max(id), ?4) + 1 FROM gear), ?1, ?2, ?3)");
    statement.BindInt(1, accountId).BindInt(2, gearGradeDataId).BindInt(3, level).BindInt(4, db_.IdBase());
    statement.Run();
    PlayerGearDataRecord record;
    // The id is chosen inside the INSERT, so it has to be read back afterwards.
    record.Id = db_.LastInsertRowId();
    record.DataId = gearGradeDataId;
    record.Level = level;
    record.PlayerId = accountId;
    return record;
}

void GearStore::Put(std::int64_t accountId, const PlayerGearDataRecord& gear) {
    SqlStatement& statement =
        db_.Prepare("UPDATE gear SET data_id = ?1, level = ?2 WHERE id = ?3 AND account_id = ?4");
    // The accountId argument decides the owner, not gear.PlayerId; when no row matches, nothing
    // changes and no error is raised.
    statement.BindInt(1, gear.DataId).BindInt(2, gear.Level).BindInt(3, gear.Id).BindInt(4, accountId);
    statement.Run();
}

void GearStore::Remove(std::int64_t accountId, std::int64_t gearId) {
    // The worn entry goes first, so gear_equip is not left naming a deleted gear, which
    // EquipRecord would still list.
    SqlStatement& unequip = db_.Prepare("DELETE FROM gear_equip WHERE account_id = ?1 AND gear_id = ?2");
    unequip.BindInt(1, accountId).BindInt(2, gearId);
    unequip.Run();
    SqlStatement& statement = db_.Prepare("DELETE FROM gear WHERE id = ?1 AND account_id = ?2");
    statement.BindInt(1, gearId).BindInt(2, accountId);
    statement.Run();
}

PlayerGearEquipDataRecord GearStore::EquipRecord(std::int64_t accountId, const DataManager& tables) {
    SqlStatement& statement =
        db_.Prepare("SELECT part_type, gear_id FROM gear_equip WHERE account_id = ?1 ORDER BY part_type");
    statement.BindInt(1, accountId);
    PlayerGearEquipDataRecord record;
    record.Id = accountId;
    record.PlayerId = accountId;
    while (statement.Step()) {
        record.EquipInformations.emplace_back(static_cast<GearPartType>(statement.Int(0)), statement.Int(1));
    }
    BuddyEquipRecord buddies = BuddyEquip(accountId, tables);
    // Only the id list is moved out; SkinBuddyId is a plain number and stays readable on the next
    // line.
    record.EquipBuddyIds = std::move(buddies.BuddyIds);
    record.SkinBuddyId = buddies.SkinBuddyId;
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

std::optional<GearPartType> GearStore::EquippedPart(std::int64_t accountId, std::int64_t gearId) {
    SqlStatement& statement =
        db_.Prepare("SELECT part_type FROM gear_equip WHERE account_id = ?1 AND gear_id = ?2");
    statement.BindInt(1, accountId).BindInt(2, gearId);
    if (!statement.Step()) {
        return std::nullopt;
    }
    const auto part = static_cast<GearPartType>(statement.Int(0));
    statement.Reset();
    return part;
}

void GearStore::Equip(std::int64_t accountId, GearPartType part, std::int64_t gearId) {
    // The conflict on account and part keeps one gear per part: wearing another gear in a filled
    // part replaces the gear id instead of adding a row.
    SqlStatement& statement = db_.Prepare(
        "INSERT INTO gear_equip (account_id, part_type, gear_id) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (account_id, part_type) DO UPDATE SET gear_id = excluded.gear_id");
    statement.BindInt(1, accountId).BindInt(2, static_cast<std::int64_t>(part)).BindInt(3, gearId);
    statement.Run();
}

void GearStore::Unequip(std::int64_t accountId, GearPartType part) {
    // Clears the part whatever gear is in it; an empty part is left as it is.
    SqlStatement& statement = db_.Prepare("DELETE FROM gear_equip WHERE account_id = ?1 AND part_type = ?2");
    statement.BindInt(1, accountId).BindInt(2, static_cast<std::int64_t>(part));
    statement.Run();
}

std::int64_t GearStore::EquippedLevelSum(std::int64_t accountId) {
    // SUM over no rows is NULL, which COALESCE turns into 0. An aggregate without grouping yields
    // one row even then, so the result of Step needs no check. Worn levels 3 and 5 give 8.
    SqlStatement& statement = db_.Prepare(
        "SELECT COALESCE(SUM(gear.level), 0) FROM gear_equip JOIN gear ON gear.id = gear_equip.gear_id "
        "WHERE gear_equip.account_id = ?1");
    statement.BindInt(1, accountId);
    statement.Step();
    const std::int64_t sum = statement.Int(0);
    statement.Reset();
    return sum;
}

int GearStore::OpenBuddyPlaces(std::int64_t accountId, const DataManager& tables) {
    const std::vector<PlayerEvoloveDataRecord> taken =
        RecordStore<PlayerEvoloveDataRecord>(db_).All(accountId);
    int places = 0;
    // Counts the table's unlock steps that have a record, not the records, so a step counts once
    // at most. With three unlock steps of which two are taken, the result is 2.
    for (const EvolveData* step : tables.Evolve().GetAllBySkillEffectType(SkillEffectType::BuddyUnlock)) {
        if (std::ranges::any_of(taken, [step](const auto& record) { return record.DataId == step->Id; })) {
            ++places;
        }
    }
    return places;
}

BuddyEquipRecord GearStore::BuddyEquip(std::int64_t accountId, const DataManager& tables) {
    BuddyEquipRecord record =
        SingleRecordStore<BuddyEquipRecord>(db_).Find(accountId).value_or(BuddyEquipRecord{});
    // Set on each read, because an account with nothing stored gets a default record whose ids are
    // 0.
    record.Id = accountId;
    record.PlayerId = accountId;
    // Fits the list to the open places: a stored {7} with three places open becomes {7, 0, 0}, and
    // surplus entries are cut from the end. Only the returned copy changes until PutBuddyEquip
    // stores it.
    record.BuddyIds.resize(static_cast<std::size_t>(OpenBuddyPlaces(accountId, tables)), 0);
    return record;
}

void GearStore::PutBuddyEquip(std::int64_t accountId, const BuddyEquipRecord& record) {
    SingleRecordStore<BuddyEquipRecord>(db_).Put(accountId, record);
}

}  // namespace tqv::server
