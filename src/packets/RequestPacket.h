#pragma once
// Base of every request. Besides the fields of its class, a request body always holds "Name" (the
// class name) and "SenderToken".
#include <string_view>

#include "packets/FieldList.h"
#include "packets/PacketSenderToken.h"

namespace tqv {

struct RequestPacket {
    // Filled by the sender just before the request is queued.
    PacketSenderToken SenderToken;

    RequestPacket() = default;
    RequestPacket(const RequestPacket&) = default;
    RequestPacket(RequestPacket&&) = default;
    RequestPacket& operator=(const RequestPacket&) = default;
    RequestPacket& operator=(RequestPacket&&) = default;
    virtual ~RequestPacket() = default;

    // The class name of the runtime type without its namespace ("GameStart"); also the last
    // segment of the request's address.
    std::string_view Name() const;

    TQV_FIELDS(SenderToken)
    bool operator==(const RequestPacket&) const = default;
};

}  // namespace tqv
