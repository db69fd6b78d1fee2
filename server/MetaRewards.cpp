/*
 * Loads the account afresh and passes it to the unlock grant.
 */
#include "MetaRewards.h"

#include "ContentUnlocks.h"

namespace tqv::server {

void MetaRewards::GrantUnlocks(RequestContext& context) {
    ContentUnlocks::Grant(context, context.LoadAccount());
}

}  // namespace tqv::server
