#pragma once
// Reward items named by the tables, for the handlers that grant them: a reward group's rows, and
// the contents drawn for valuable drops (a box opened on the server).
#include <cstdint>
#include <vector>

#include "RequestContext.h"
#include "RewardGrant.h"
#include "data/DataManager.h"

namespace tqv::server {

class MetaRewards {
public:
    // The rows of the reward group, in table order; none for group 0 or an unknown group.
    static std::vector<RewardGrantItem> OfGroup(const DataManager& tables, int groupId);
    // One draw per count from the drop's contents, weighted by their rates; a drop without
    // contents gives nothing (logged).
    static std::vector<RewardGrantItem> Draw(const DataManager& tables, int valuableDropId,
                                             std::int64_t count);
    // Stores the content-unlock flags the account's progress has reached since; they go out with the reply.
    static void GrantUnlocks(RequestContext& context);
};

}  // namespace tqv::server
