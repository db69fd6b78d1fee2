#pragma once
// What goes with a grant of rewards: the content-unlock flags the grant's progress reaches.
#include "RequestContext.h"

namespace tqv::server {

class MetaRewards {
public:
    // Stores the content-unlock flags the account's progress has reached since; they go out with the reply.
    static void GrantUnlocks(RequestContext& context);
};

}  // namespace tqv::server
