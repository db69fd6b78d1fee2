#pragma once
// The reply handler of an evolve step; a step that opens a buddy place asks for the new equip
// record, which the gear handlers apply.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class EvolveReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
