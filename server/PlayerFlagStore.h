#pragma once
// The account's player flags (finished tutorials, unlocked contents), kept once granted.
// Throws SqlError.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RequestContext.h"
#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv::server {

class PlayerFlagStore {
public:
    explicit PlayerFlagStore(Database& db) : db_(db) {}

    std::vector<PlayerFlagDataRecord> All(std::int64_t accountId);
    std::optional<PlayerFlagDataRecord> Find(std::int64_t accountId, PlayerFlagType type,
                                             const std::string& value);
    // Stores the flag unless the account holds it; a new flag also goes to the request's progress
    // records. The flag as held.
    PlayerFlagDataRecord Grant(RequestContext& context, PlayerFlagType type, const std::string& value,
                               bool* granted = nullptr);
    // Grant for each value in turn, reading the account's flags once. The flags newly granted.
    std::vector<PlayerFlagDataRecord> GrantAll(RequestContext& context, PlayerFlagType type,
                                               const std::vector<std::string>& values);

private:
    Database& db_;
};

}  // namespace tqv::server
