#pragma once
// Packet objects to frames. A request travels as the raw frame; a reply as the base64 text of it.
#include <string>
#include <string_view>

#include "packets/Bytes.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

class PacketSerializer {
public:
    // The frame of the packet's runtime class; empty, with the reason logged as an error, for a
    // class outside the catalogue or a packet over the frame's limits.
    static Bytes Serialize(const RequestPacket& packet);
    static Bytes Serialize(const ReplyPacket& packet);
    // The reply frame as base64 text, the body of the server's HTTP response; empty when the reply
    // cannot be framed.
    static std::string SerializeReplyText(const ReplyPacket& packet);

    static Bytes StringToByte(std::string_view text);
};

}  // namespace tqv
