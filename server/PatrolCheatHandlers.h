#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Developer commands on the patrol: passing its time, restoring the day's immediate patrols.
class PatrolCheatHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
