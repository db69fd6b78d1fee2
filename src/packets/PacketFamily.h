#pragma once
// The four families of packet classes; a frame names its class by the family's namespace, a
// point and the class name ("Assets.Sources.Packets.RequestPackets.Ping").
#include <string_view>

namespace tqv {

enum class PacketFamily { Request, Reply, CheatRequest, CheatReply };

constexpr std::string_view PacketFamilyNamespace(PacketFamily family) {
    switch (family) {
        case PacketFamily::Request:
            return "Assets.Sources.Packets.RequestPackets";
        case PacketFamily::Reply:
            return "Assets.Sources.Packets.ReplyPackets";
        case PacketFamily::CheatRequest:
            return "Assets.Sources.Packets.CheatRequestPackets";
        case PacketFamily::CheatReply:
            return "Assets.Sources.Packets.CheatReplyPackets";
    }
    return {};
}

constexpr bool IsRequestFamily(PacketFamily family) {
    return family == PacketFamily::Request || family == PacketFamily::CheatRequest;
}

}  // namespace tqv
