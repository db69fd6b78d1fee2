#pragma once
// Applies one received reply to the game (account, screens, failure popup). The network manager
// calls it for every reply before the request's callback; the reply handler of a higher library
// implements it and is installed with ApiNetworkManager::SetReplyDispatcherFactory.
#include "packets/ReplyPacket.h"

namespace tqv {

class ReplyDispatcher {
public:
    virtual ~ReplyDispatcher() = default;
    virtual void Invoke(ReplyPacket& packet) = 0;
};

}  // namespace tqv
