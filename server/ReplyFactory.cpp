#include "ReplyFactory.h"

#include "packets/JsonReader.h"

namespace tqv::server {

std::unique_ptr<ReplyPacket> ReplyFactory::Create(const PacketTypeInfo& reply, ReplyCode code) {
    // Reading an empty object gives the class with every field at its default.
    JsonReader reader;
    std::unique_ptr<ReplyPacket> packet = reply.readReply(nlohmann::json::object(), reader);
    if (packet) {
        packet->ReplyCode = code;
    }
    return packet;
}

}  // namespace tqv::server
