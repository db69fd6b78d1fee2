#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Developer commands over quests, the newbie week quest and the two kinds of products.
class QuestCheatHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
