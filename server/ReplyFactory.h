#pragma once
#include <memory>

#include "packets/PacketTypeInfo.h"
#include "packets/ReplyCode.h"
#include "packets/ReplyPacket.h"

namespace tqv::server {

// A reply of a catalogue class with nothing in it but its code, for refusals that come before
// any handler.
class ReplyFactory {
public:
    static std::unique_ptr<ReplyPacket> Create(const PacketTypeInfo& reply, ReplyCode code);
};

}  // namespace tqv::server
