#pragma once
// One queued request: where it goes, its id and the packet. The packet is shared with the worker
// that writes it, which may outlive the request's runner.
#include <cstdint>
#include <memory>

#include "network/Uri.h"
#include "packets/RequestPacket.h"

namespace tqv {

struct PacketEntity {
    Uri DestinationUri;
    std::int64_t Id = 0;
    std::shared_ptr<const RequestPacket> Packet;
};

}  // namespace tqv
