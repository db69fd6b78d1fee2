#include "packets/PacketCatalogue.h"
#include "packets/PacketTypeInfos.h"

namespace tqv::packet_infos {

std::vector<PacketTypeInfo> CheatReplies() {
    return InfosOf(CheatReplyPacketTypes{}, PacketFamily::CheatReply);
}

}  // namespace tqv::packet_infos
