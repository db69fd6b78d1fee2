/*
 * Reads and merges chapter results in clear_fields, where an account has at most one row per
 * chapter row. Both reads pass through ReadRecord, and RecordRun writes with a single upsert and
 * then returns what Find sees.
 */
#include "ClearFieldStore.h"

namespace tqv::server {
namespace {

// Reads columns by position, so each SELECT that uses it must keep the order id, data_id,
// is_clear, best_minutes. The account id comes from the caller because the queries do not select
// it.
PlayerClearFieldDataRecord ReadRecord(const SqlStatement& statement, std::int64_t accountId) {
    PlayerClearFieldDataRecord record;
    record.Id = statement.Int(0);
    record.DataId = static_cast<std::int32_t>(statement.Int(1));
    record.IsClear = statement.Int(2) != 0;
    record.BestMinutes = static_cast<float>(statement.Real(3));
    record.FieldType = FieldType::Main;
    record.PlayerId = accountId;
    return record;
}

}  // namespace

std::vector<PlayerClearFieldDataRecord> ClearFieldStore::All(std::int64_t accountId) {
    SqlStatement& statement = db_.Prepare(
        "SELECT id, data_id, is_clear, best_minutes FROM clear_fields WHERE account_id = ?1 ORDER BY id");
    statement.BindInt(1, accountId);
    std::vector<PlayerClearFieldDataRecord> records;
    while (statement.Step()) {
        records.push_back(ReadRecord(statement, accountId));
    }
    return records;
}

std::optional<PlayerClearFieldDataRecord> ClearFieldStore::Find(std::int64_t accountId, int chapterDataId) {
    SqlStatement& statement = db_.Prepare(
        "SELECT id, data_id, is_clear, best_minutes FROM clear_fields WHERE account_id = ?1 AND data_id = "
        "?2");
    statement.BindInt(1, accountId).BindInt(2, chapterDataId);
    if (!statement.Step()) {
        return std::nullopt;
    }
    PlayerClearFieldDataRecord record = ReadRecord(statement, accountId);
    // Only one row is read and the stepping stops there, so the statement is reset by hand; All
    // steps until no row is left.
    statement.Reset();
    return record;
}

PlayerClearFieldDataRecord ClearFieldStore::RecordRun(std::int64_t accountId, int chapterDataId, bool cleared,
                                                      float minutes) {
    // A new row gets the highest id in the table plus one, or IdBase plus one when the table is
    // empty. On conflict the row keeps its id and each value takes the larger side: a stored clear
    // with 7.5 minutes followed by a lost run of 9 minutes gives cleared with 9.
    SqlStatement& statement = db_.Prepare(
        "INSERT INTO clear_fields (id, account_id, data_id, is_clear, best_minutes) "
        "VALUES ((SELECT coalesce(max(id), ?5) + 1 FROM clear_fields), ?1, ?2, ?3, ?4) "
        "ON CONFLICT (account_id, data_id) DO UPDATE SET is_clear = MAX(is_clear, excluded.is_clear), "
        "best_minutes = MAX(best_minutes, excluded.best_minutes)");
    statement.BindInt(1, accountId)
        .BindInt(2, chapterDataId)
        .BindInt(3, cleared ? 1 : 0)
        .BindReal(4, minutes)
        .BindInt(5, db_.IdBase());
    statement.Run();
    // The upsert has just ensured the row, so Find has a value here, and it holds the merged
    // result rather than this run's own numbers.
    return *Find(accountId, chapterDataId);
}

}  // namespace tqv::server
