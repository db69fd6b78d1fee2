/*
 * Turns packet objects into frames: the registry entry of the packet's runtime type supplies the
 * full name and the JSON writer, and PacketFrame joins the two. An empty result means failure, so
 * callers have to test for it.
 */
#include "packets/PacketSerializer.h"

#include <typeinfo>

#include "base/Base64.h"
#include "base/Log.h"
#include "packets/JsonHelper.h"
#include "packets/PacketFrame.h"
#include "packets/PacketRegistry.h"

namespace tqv {
namespace {

// The runtime type's name is the compiler's, the only one a class outside the catalogue has.
void LogUnknownClass(const char* typeName) {
    base::Log::Error(std::string("CANNOT SERIALIZE ") + typeName +
                     ": the class is not in the packet catalogue");
}

}  // namespace

Bytes PacketSerializer::Serialize(const RequestPacket& packet) {
    // The lookup is by exact type: a class derived from a catalogued one is not found unless it is
    // listed itself. The writer relies on this match, because it casts the packet down without a
    // check.
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    if (info == nullptr) {
        LogUnknownClass(typeid(packet).name());
        return {};
    }
    return PacketFrame::Write(info->fullName, info->writeRequest(packet));
}

Bytes PacketSerializer::Serialize(const ReplyPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    if (info == nullptr) {
        LogUnknownClass(typeid(packet).name());
        return {};
    }
    return PacketFrame::Write(info->fullName, info->writeReply(packet));
}

std::string PacketSerializer::SerializeReplyText(const ReplyPacket& packet) {
    return Base64::Encode(Serialize(packet));
}

Bytes PacketSerializer::StringToByte(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace tqv
