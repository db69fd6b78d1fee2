#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Claims of daily and weekly quests and of their point rewards, and of achievement steps. Its
// Register also registers the period point quest, product and quest cheat families.
class QuestHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
