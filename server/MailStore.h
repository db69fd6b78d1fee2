#pragma once
// The account's mailbox, kept as account records. A mail record carries no owner of its own; the
// store keeps it under its account. Throws SqlError.
#include <cstdint>
#include <optional>
#include <vector>

#include "Database.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv::server {

class MailStore {
public:
    explicit MailStore(Database& db) : db_(db) {}

    std::vector<PlayerMailDataRecord> All(std::int64_t accountId);
    // None for a mail of another account.
    std::optional<PlayerMailDataRecord> Find(std::int64_t accountId, std::int64_t mailId);
    // Stores a new mail under the next free id and sets its Id.
    PlayerMailDataRecord& Insert(std::int64_t accountId, PlayerMailDataRecord& mail);
    void Put(std::int64_t accountId, const PlayerMailDataRecord& mail);

private:
    Database& db_;
};

}  // namespace tqv::server
