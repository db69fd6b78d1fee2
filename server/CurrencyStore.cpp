/*
 * Holds the balance arithmetic and the SQL for the currencies table. Get is the base of Add and
 * Spend: it makes sure the row exists and returns its id, which Set then uses to write the new
 * amount. Add clamps at both ends, while Spend refuses instead of clamping. Open is the bulk path
 * for a new account and gives out ids itself.
 */
#include "CurrencyStore.h"

#include <algorithm>
#include <limits>
#include <string>

namespace tqv::server {

// Expects a balance of 0 or more. The limit is tested by subtraction, because adding first would
// overflow: with a balance of kMax - 5 and an amount of 10, kMax - 10 is below the balance, so
// kMax is returned. A balance of 30 with -50 sums to -20 and returns 0.
std::int64_t CurrencyStore::SaturatingSum(std::int64_t balance, std::int64_t amount) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (amount > 0 && balance > kMax - amount) {
        return kMax;
    }
    const std::int64_t sum = balance + amount;  // balance >= 0, so a negative amount cannot overflow
    return sum < 0 ? 0 : sum;
}

// Ids are counted up from one read of the highest id, so no other insert into this table may come
// between that read and the last batch. The rows are plain inserts, so a currency the account
// already holds, or one listed twice, conflicts.
void CurrencyStore::Open(std::int64_t accountId, std::vector<PlayerCurrencyDataRecord>& balances) {
    SqlStatement& last = db_.Prepare("SELECT coalesce(max(id), ?1) FROM currencies");
    last.BindInt(1, db_.IdBase());
    // An aggregate query without GROUP BY always gives one row, and coalesce covers the empty
    // table, so there is no missing-row case to handle.
    last.Step();
    std::int64_t nextId = last.Int(0) + 1;
    last.Reset();
    // A few statements of many rows each, instead of one statement per balance.
    constexpr std::size_t kRowsPerInsert = 64;
    for (std::size_t first = 0; first < balances.size(); first += kRowsPerInsert) {
        // The last batch takes what is left: 130 balances go in as 64, 64 and 2.
        const std::size_t rows = std::min(kRowsPerInsert, balances.size() - first);
        std::string sql = "INSERT INTO currencies (id, account_id, currency_type, amount) VALUES ";
        for (std::size_t row = 0; row < rows; ++row)
            sql += row == 0 ? "(?, ?, ?, ?)" : ", (?, ?, ?, ?)";
        SqlStatement& insert = db_.Prepare(sql);
        for (std::size_t row = 0; row < rows; ++row) {
            PlayerCurrencyDataRecord& balance = balances[first + row];
            balance.Id = nextId++;
            balance.PlayerId = accountId;
            // SQL parameters count from 1 and each row uses four, so row 2 of a batch binds 9 to
            // 12.
            const int parameter = static_cast<int>(row) * 4;
            insert.BindInt(parameter + 1, balance.Id)
                .BindInt(parameter + 2, accountId)
                .BindInt(parameter + 3, static_cast<std::int64_t>(balance.CurrencyType))
                .BindInt(parameter + 4, balance.Amount);
        }
        insert.Run();
    }
}

std::vector<PlayerCurrencyDataRecord> CurrencyStore::All(std::int64_t accountId) {
    SqlStatement& statement = db_.Prepare(
        "SELECT id, currency_type, amount FROM currencies WHERE account_id = ?1 ORDER BY currency_type");
    statement.BindInt(1, accountId);
    std::vector<PlayerCurrencyDataRecord> records;
    while (statement.Step()) {
        PlayerCurrencyDataRecord& record = records.emplace_back();
        record.Id = statement.Int(0);
        record.CurrencyType = static_cast<CurrencyType>(statement.Int(1));
        record.Amount = statement.Int(2);
        record.PlayerId = accountId;
    }
    return records;
}

PlayerCurrencyDataRecord CurrencyStore::Get(std::int64_t accountId, CurrencyType type) {
    // Creates the row at 0 if it is missing and leaves an existing one alone, so the SELECT below
    // finds a row with a real id for Set to use.
    SqlStatement& insert = db_.Prepare(
        "INSERT INTO currencies (id, account_id, currency_type, amount) "
        "VALUES ((SELECT coalesce(max(id), ?3) + 1 FROM currencies), ?1, ?2, 0) "
        "ON CONFLICT (account_id, currency_type) DO NOTHING");
    insert.BindInt(1, accountId).BindInt(2, static_cast<std::int64_t>(type)).BindInt(3, db_.IdBase());
    insert.Run();

    SqlStatement& select =
        db_.Prepare("SELECT id, amount FROM currencies WHERE account_id = ?1 AND currency_type = ?2");
    select.BindInt(1, accountId).BindInt(2, static_cast<std::int64_t>(type));
    PlayerCurrencyDataRecord record;
    record.CurrencyType = type;
    record.PlayerId = accountId;
    if (select.Step()) {
        record.Id = select.Int(0);
        record.Amount = select.Int(1);
    }
    select.Reset();
    return record;
}

PlayerCurrencyDataRecord CurrencyStore::Add(std::int64_t accountId, CurrencyType type, std::int64_t amount) {
    PlayerCurrencyDataRecord record = Get(accountId, type);
    record.Amount = SaturatingSum(record.Amount, amount);
    Set(record);
    return record;
}

std::optional<PlayerCurrencyDataRecord> CurrencyStore::Spend(std::int64_t accountId, CurrencyType type,
                                                             std::int64_t amount) {
    PlayerCurrencyDataRecord record = Get(accountId, type);
    // A negative amount is refused because subtracting it would raise the balance. Paying the
    // exact balance is allowed and leaves 0. Even on refusal, Get may have created the row at 0.
    if (amount < 0 || record.Amount < amount) {
        return std::nullopt;
    }
    record.Amount -= amount;
    Set(record);
    return record;
}

// Updates by id alone, so the record must come from Get; an id with no row would change nothing.
void CurrencyStore::Set(const PlayerCurrencyDataRecord& record) {
    SqlStatement& statement = db_.Prepare("UPDATE currencies SET amount = ?2 WHERE id = ?1");
    statement.BindInt(1, record.Id).BindInt(2, record.Amount);
    statement.Run();
}

}  // namespace tqv::server
