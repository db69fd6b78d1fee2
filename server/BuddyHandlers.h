#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Unlocking buddies, their levels and break-through steps, the buddy places and the buddy skin.
class BuddyHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
