#include "packets/PacketSerializer.h"

#include "base/Base64.h"
#include "packets/JsonHelper.h"
#include "packets/PacketFrame.h"
#include "packets/PacketRegistry.h"

namespace tqv {

Bytes PacketSerializer::Serialize(const RequestPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    if (info == nullptr) {
        return {};
    }
    return PacketFrame::Write(info->fullName, JsonHelper::Dump(info->writeRequest(packet)));
}

Bytes PacketSerializer::Serialize(const ReplyPacket& packet) {
    const PacketTypeInfo* info = PacketRegistry::Of(packet);
    if (info == nullptr) {
        return {};
    }
    return PacketFrame::Write(info->fullName, JsonHelper::Dump(info->writeReply(packet)));
}

std::string PacketSerializer::SerializeReplyText(const ReplyPacket& packet) {
    return Base64::Encode(Serialize(packet));
}

Bytes PacketSerializer::StringToByte(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace tqv
