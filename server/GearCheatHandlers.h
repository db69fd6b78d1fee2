#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The developer's gear commands: a gear added at level 1, a gear taken off and deleted.
class GearCheatHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
