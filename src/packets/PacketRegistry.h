#pragma once
// The closed set of packet classes: a frame can only name one of these, and each is found by its
// full name, its class name or its C++ type.
#include <span>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "packets/PacketTypeInfo.h"

namespace tqv {

class PacketRegistry {
public:
    static std::span<const PacketTypeInfo> All();
    // By the name a frame carries; null for anything outside the catalogue.
    static const PacketTypeInfo* FindByFullName(std::string_view fullName);
    // By the class name without namespace ("LoginResult"); class names are unique across families.
    static const PacketTypeInfo* FindByName(std::string_view name);
    static const PacketTypeInfo* Find(std::type_index type);

    static const PacketTypeInfo* Of(const RequestPacket& packet) { return Find(typeid(packet)); }
    static const PacketTypeInfo* Of(const ReplyPacket& packet) { return Find(typeid(packet)); }
};

}  // namespace tqv
