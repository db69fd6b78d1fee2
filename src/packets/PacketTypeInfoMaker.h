/*
 * Makes one PacketTypeInfo for each class in a type list. Each entry stores plain pointers to
 * functions instantiated for that class, so code that knows only the base packet can still read
 * and write the full type.
 */
#pragma once
// How a family's files make the type information of their packets: the class names, and the JSON
// writer and reader of each class behind the base packets.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "packets/JsonReader.h"
#include "packets/JsonTextWriter.h"
#include "packets/PacketClassName.h"
#include "packets/PacketFamily.h"
#include "packets/PacketTypeInfo.h"
#include "packets/PacketTypeInfos.h"
#include "packets/TypeList.h"

namespace tqv::packet_infos {

// The cast is unchecked: the packet must really be a T, so call this only through the entry found
// for its runtime type.
template <class T>
std::string WriteRequest(const RequestPacket& packet) {
    return JsonTextWriter::Text(static_cast<const T&>(packet));
}

template <class T>
std::string WriteReply(const ReplyPacket& packet) {
    return JsonTextWriter::Text(static_cast<const T&>(packet));
}

template <class T, class Base>
std::unique_ptr<Base> ReadPacket(const JsonView& json, JsonReader& reader) {
    auto packet = std::make_unique<T>();
    // A packet that was only partly filled is destroyed here and never reaches the caller; the
    // reason stays in the reader.
    if (!reader.Read(json, *packet)) {
        return nullptr;
    }
    return packet;
}

template <class T>
PacketTypeInfo MakeInfo(PacketFamily family) {
    // The type has to be given here because std::type_index has no default constructor. The four
    // function pointers start as null.
    PacketTypeInfo info{family, PacketClassName<T>(),
                        std::string(PacketFamilyNamespace(family)) + "." + std::string(PacketClassName<T>()),
                        std::type_index(typeid(T))};
    // The class decides which pair is set, while IsRequest() goes by the family, so the family
    // passed in must suit the class.
    if constexpr (RequestPacketClass<T>) {
        info.writeRequest = &WriteRequest<T>;
        info.readRequest = &ReadPacket<T, RequestPacket>;
    } else {
        info.writeReply = &WriteReply<T>;
        info.readReply = &ReadPacket<T, ReplyPacket>;
    }
    return info;
}

template <class... Types>
std::vector<PacketTypeInfo> InfosOf(TypeList<Types...> types, PacketFamily family) {
    std::vector<PacketTypeInfo> infos;
    ForEachType(types, [&]<class T>() { infos.push_back(MakeInfo<T>(family)); });
    return infos;
}

}  // namespace tqv::packet_infos
