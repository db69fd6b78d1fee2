/*
 * Maps rows of the accounts table to AccountRecord and back. The lookups share one column list and
 * end in ReadRow, which reads the columns by position, while Insert and Save share the binding of
 * the parameters whose numbers agree in both statements. A new column therefore has to be added in
 * step to the list, to ReadRow and to the statements that write it.
 */
#include "AccountStore.h"

namespace tqv::server {
namespace {

// The order is a contract with ReadRow, which reads id at index 0 up to run_chapter at index 15. A
// column put in the middle shifts each index after it.
#define TQV_ACCOUNT_COLUMNS                                                                  \
    "id, hash_id, unique_id, name, level, exp, energy, energy_updated_at, energy_ad_count, " \
    "energy_dia_count, "                                                                     \
    "counted_day, login_days, agreed_terms, device_bytes, created_at, run_chapter"

constexpr std::string_view kSelectById = "SELECT " TQV_ACCOUNT_COLUMNS " FROM accounts WHERE id = ?1";
constexpr std::string_view kSelectByHashId =
    "SELECT " TQV_ACCOUNT_COLUMNS " FROM accounts WHERE hash_id = ?1";
constexpr std::string_view kSelectByUniqueId =
    "SELECT " TQV_ACCOUNT_COLUMNS " FROM accounts WHERE unique_id = ?1";

#undef TQV_ACCOUNT_COLUMNS

void BindHashId(SqlStatement& statement, int index, const std::string& hashId) {
    // An account without a sign-in stores NULL, which the UNIQUE constraint lets many rows share.
    if (hashId.empty()) {
        return;
    }
    statement.BindText(index, hashId);
}

// The columns the insert and the update both write, at the same parameters ?3 to ?12.
void BindNameAndProgress(SqlStatement& statement, const AccountRecord& account) {
    // Insert and Save number these ten columns alike, so a change of a number here has to be made
    // in both SQL texts. Times go in as ticks and the flag as 0 or 1, the forms ReadRow turns
    // back.
    statement.BindText(3, account.name)
        .BindInt(4, account.level)
        .BindInt(5, account.exp)
        .BindInt(6, account.energy)
        .BindInt(7, account.energyUpdatedAt.Ticks())
        .BindInt(8, account.energyAdCount)
        .BindInt(9, account.energyDiaCount)
        .BindInt(10, account.countedDay)
        .BindInt(11, account.loginDays)
        .BindInt(12, account.agreedTerms ? 1 : 0);
}

}  // namespace

std::optional<AccountRecord> AccountStore::Find(std::int64_t id) {
    SqlStatement& statement = db_.Prepare(kSelectById);
    statement.BindInt(1, id);
    return ReadRow(statement);
}

std::optional<AccountRecord> AccountStore::FindByHashId(std::string_view hashId) {
    return FindOne(kSelectByHashId, hashId);
}

std::optional<AccountRecord> AccountStore::FindByUniqueId(std::string_view uniqueId) {
    return FindOne(kSelectByUniqueId, uniqueId);
}

std::optional<AccountRecord> AccountStore::FindOne(std::string_view sql, std::string_view key) {
    // An empty key means the caller has no sign-in or device id to look for, so it matches nobody
    // instead of a row that stores an empty text.
    if (key.empty()) {
        return std::nullopt;
    }
    SqlStatement& statement = db_.Prepare(sql);
    statement.BindText(1, key);
    return ReadRow(statement);
}

// Takes a statement that is already bound and reads at most one row from it. The indices follow
// the column list of the selects, counted from 0, whereas bind parameters count from 1.
std::optional<AccountRecord> AccountStore::ReadRow(SqlStatement& statement) {
    if (!statement.Step()) {
        return std::nullopt;
    }
    AccountRecord account;
    account.id = statement.Int(0);
    account.hashId = statement.Text(1);
    account.uniqueId = statement.Text(2);
    account.name = statement.Text(3);
    account.level = static_cast<int>(statement.Int(4));
    account.exp = statement.Int(5);
    account.energy = static_cast<int>(statement.Int(6));
    account.energyUpdatedAt = DateTime::FromTicks(statement.Int(7));
    account.energyAdCount = static_cast<int>(statement.Int(8));
    account.energyDiaCount = static_cast<int>(statement.Int(9));
    account.countedDay = statement.Int(10);
    account.loginDays = static_cast<int>(statement.Int(11));
    account.agreedTerms = statement.Int(12) != 0;
    account.deviceBytes = statement.Blob(13);
    account.createdAt = DateTime::FromTicks(statement.Int(14));
    account.runChapter = static_cast<int>(statement.Int(15));
    // The reset comes after the last column is read, since the row is gone once the statement is
    // reset.
    statement.Reset();
    return account;
}

void AccountStore::Insert(AccountRecord& account) {
    SqlStatement& statement = db_.Prepare(
        "INSERT INTO accounts (hash_id, unique_id, name, level, exp, energy, energy_updated_at, "
        "energy_ad_count, "
        "energy_dia_count, counted_day, login_days, agreed_terms, device_bytes, created_at, run_chapter, id) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
    // Parameters 1 and 2 are the insert's own, 3 to 12 come from BindNameAndProgress, and 13 to 16
    // follow below. The id is last although it is the first column of the selects.
    BindHashId(statement, 1, account.hashId);
    statement.BindText(2, account.uniqueId);
    BindNameAndProgress(statement, account);
    statement.BindBlob(13, account.deviceBytes)
        .BindInt(14, account.createdAt.Ticks())
        .BindInt(15, account.runChapter);
    // Left unbound it is NULL, which picks the next free id.
    if (account.id != 0)
        statement.BindInt(16, account.id);
    statement.Run();
    // Gives the caller the id the database picked; for an id that was set beforehand it is the
    // same value again.
    account.id = db_.LastInsertRowId();
}

// The device's unique id, the device bytes and the creation time are not in the update, so changes
// to them in the record are not stored. The row is chosen by id, and an id that no row has changes
// nothing.
void AccountStore::Save(const AccountRecord& account) {
    SqlStatement& statement = db_.Prepare(
        "UPDATE accounts SET hash_id = ?2, name = ?3, level = ?4, exp = ?5, energy = ?6, energy_updated_at = "
        "?7, "
        "energy_ad_count = ?8, energy_dia_count = ?9, counted_day = ?10, login_days = ?11, agreed_terms = "
        "?12, "
        "run_chapter = ?13 WHERE id = ?1");
    statement.BindInt(1, account.id);
    BindHashId(statement, 2, account.hashId);
    BindNameAndProgress(statement, account);
    // The run chapter is parameter 13 here but 15 in Insert, which is why it stays out of the
    // shared binding.
    statement.BindInt(13, account.runChapter);
    statement.Run();
}

}  // namespace tqv::server
