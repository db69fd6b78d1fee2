#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Database.h"
#include "data/CurrencyType.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::server {

// The currencies table: one balance per account and currency. Throws SqlError.
class CurrencyStore {
public:
    explicit CurrencyStore(Database& db) : db_(db) {}

    // Adds without going below 0 or past the largest balance.
    static std::int64_t SaturatingSum(std::int64_t balance, std::int64_t amount);

    // Stores the first balances of a new account, which has none yet, and sets their ids.
    void Open(std::int64_t accountId, std::vector<PlayerCurrencyDataRecord>& balances);
    // Every balance of the account, by currency type.
    std::vector<PlayerCurrencyDataRecord> All(std::int64_t accountId);
    // The balance, created at 0 when the account had none.
    PlayerCurrencyDataRecord Get(std::int64_t accountId, CurrencyType type);
    // Adds (or with a negative amount takes) without going below 0 or past the largest balance.
    PlayerCurrencyDataRecord Add(std::int64_t accountId, CurrencyType type, std::int64_t amount);
    // Pays the amount; none, and nothing paid, when the balance is short.
    std::optional<PlayerCurrencyDataRecord> Spend(std::int64_t accountId, CurrencyType type,
                                                  std::int64_t amount);

private:
    void Set(const PlayerCurrencyDataRecord& record);

    Database& db_;
};

}  // namespace tqv::server
