#pragma once
// A reply waiting in the network manager's queue for the main loop, with the id of its request.
#include <cstdint>
#include <memory>

#include "packets/ReplyPacket.h"

namespace tqv {

struct ReceivedPacket {
    std::int64_t Id = 0;
    std::shared_ptr<tqv::ReplyPacket> ReplyPacket;
};

}  // namespace tqv
