#pragma once
#include <vector>

#include "AccountRecord.h"
#include "RequestContext.h"
#include "data/DataManager.h"
#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv::server {

// The contents an account has opened, as the ContentUnlock flags the client reads. A content opens
// once any of its conditions is reached (account level, chapter cleared, chapter played long enough,
// evolve step taken) and stays open.
class ContentUnlocks {
public:
    // Stores a flag for each content the account has now reached and does not hold yet; the new ones
    // go to the request's progress records (so any reply carries them) and are returned.
    // Throws SqlError.
    static std::vector<PlayerFlagDataRecord> Grant(RequestContext& context, const AccountRecord& account);
};

}  // namespace tqv::server
