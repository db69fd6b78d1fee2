#pragma once
// The reply handlers of the daily and weekly quests, the achievements and the period point quests
// (the newbie week), and the quest records that every successful reply may carry.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class QuestReplyHandlers {
public:
    // Add it before the flags' records: the quests of a reply are applied first.
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
