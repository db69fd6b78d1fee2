#pragma once
// The reply handlers of the gear: equipping, levels up and down, grades up and down, and the
// refreshed equip record that follows an evolve step opening a buddy place.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class GearReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
