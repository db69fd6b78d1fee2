#pragma once
// A new account: a fresh unique id and device hash, a zero balance of every currency of the
// currency table, then the items of the initial setting table granted on top.
#include <string>
#include <vector>

#include "AccountRecord.h"
#include "Database.h"
#include "data/DataManager.h"
#include "packets/DateTime.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::server {

class NewAccount {
public:
    static constexpr std::int32_t kFirstNumberId = 100000;

    // Stores the account under the id and returns it. Throws SqlError.
    static AccountRecord Create(Database& db, const DataManager& tables, std::int64_t id,
                                const std::string& hashId, DateTime now);

    // The number shown to the player for an account.
    static std::int32_t NumberIdOf(std::int64_t accountId) {
        return kFirstNumberId + static_cast<std::int32_t>(accountId);
    }

private:
    // Adds the initial items to the account and to its balances, which are not stored yet.
    static void GrantInitialItems(Database& db, const DataManager& tables, AccountRecord& account,
                                  std::vector<PlayerCurrencyDataRecord>& balances);
    static void GrantGear(Database& db, const DataManager& tables, std::int64_t accountId,
                          int gearGradeDataId, std::int64_t count);
};

}  // namespace tqv::server
