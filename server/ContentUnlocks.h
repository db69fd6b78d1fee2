#pragma once
#include <vector>

#include "AccountRecord.h"
#include "data/DataManager.h"
#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv::server {

// The contents an account has opened, as the ContentUnlock flags the client reads.
class ContentUnlocks {
public:
    // One flag per content whose account level the account has reached, in table order; a flag's id is
    // its content's row id, so the same content keeps the same flag.
    static std::vector<PlayerFlagDataRecord> FlagsOf(const DataManager& tables, const AccountRecord& account);
};

}  // namespace tqv::server
