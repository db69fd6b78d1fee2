#pragma once
// Applies one received reply to the game (account, screens, failure popup). The network manager
// calls it for every reply, with the id of the request it answers (0 when none is known), before
// the request's callback; the reply handler of a higher library implements it and is installed
// with ApiNetworkManager::SetReplyDispatcherFactory.
#include <cstdint>

#include "packets/ReplyPacket.h"

namespace tqv {

class ReplyDispatcher {
public:
    virtual ~ReplyDispatcher() = default;
    virtual void Invoke(std::int64_t requestId, ReplyPacket& packet) = 0;
};

}  // namespace tqv
