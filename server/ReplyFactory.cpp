#include "ReplyFactory.h"

#include "packets/JsonReader.h"

namespace tqv::server {

std::unique_ptr<ReplyPacket> ReplyFactory::Create(const PacketTypeInfo& reply, ReplyCode code) {
    // Reading an empty object gives the class with every field at its default.
    const JsonDocument empty("{}");
    JsonReader reader;
    std::unique_ptr<ReplyPacket> packet = reply.readReply(empty.Root(), reader);
    if (packet) {
        packet->ReplyCode = code;
    }
    return packet;
}

}  // namespace tqv::server
