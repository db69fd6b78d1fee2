#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "AccountRecord.h"
#include "Database.h"

namespace tqv::server {

// The accounts table. Throws SqlError.
class AccountStore {
public:
    explicit AccountStore(Database& db) : db_(db) {}

    std::optional<AccountRecord> Find(std::int64_t id);
    std::optional<AccountRecord> FindByHashId(std::string_view hashId);
    std::optional<AccountRecord> FindByUniqueId(std::string_view uniqueId);
    // Stores a new account under its id, or under the next free one when it has none (0), and sets
    // its id.
    void Insert(AccountRecord& account);
    // Writes every changeable column of the account.
    void Save(const AccountRecord& account);

private:
    std::optional<AccountRecord> FindOne(std::string_view sql, std::string_view key);
    std::optional<AccountRecord> ReadRow(SqlStatement& statement);

    Database& db_;
};

}  // namespace tqv::server
