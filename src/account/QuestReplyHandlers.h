#pragma once
// The reply handlers of the daily and weekly quests, the achievements and the period point quests
// (the newbie week).
#include "account/ReplyHandlerTable.h"

namespace tqv {

class QuestReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
