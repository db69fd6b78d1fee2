#pragma once
// One packet class of the catalogue: its names and the JSON codec of its runtime type.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "packets/JsonReader.h"
#include "packets/PacketFamily.h"
#include "packets/ReplyPacket.h"
#include "packets/RequestPacket.h"

namespace tqv {

struct PacketTypeInfo {
    PacketFamily family;
    std::string_view name;  // "Ping"
    std::string fullName;   // "Assets.Sources.Packets.RequestPackets.Ping", as frames carry it
    std::type_index type;

    // Set for request families; the writers give JSON text.
    std::string (*writeRequest)(const RequestPacket&) = nullptr;
    std::unique_ptr<RequestPacket> (*readRequest)(const JsonView&, JsonReader&) = nullptr;
    // Set for reply families.
    std::string (*writeReply)(const ReplyPacket&) = nullptr;
    std::unique_ptr<ReplyPacket> (*readReply)(const JsonView&, JsonReader&) = nullptr;

    bool IsRequest() const { return IsRequestFamily(family); }
    bool IsReply() const { return !IsRequest(); }
    // Developer commands and their replies, which only a development server answers.
    bool IsCheat() const {
        return family == PacketFamily::CheatRequest || family == PacketFamily::CheatReply;
    }
};

}  // namespace tqv
