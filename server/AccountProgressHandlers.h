#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Patrol, mail, attendance, chapter first rewards, tutorials, name and level-up rewards, with their
// developer commands.
class AccountProgressHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
