/*
 * Turns the CheatReplyPacketTypes list into PacketTypeInfo entries of the CheatReply family.
 */
#include "packets/PacketCatalogue.h"
#include "packets/PacketTypeInfoMaker.h"

namespace tqv::packet_infos {

std::vector<PacketTypeInfo> CheatReplies() {
    return InfosOf(CheatReplyPacketTypes{}, PacketFamily::CheatReply);
}

}  // namespace tqv::packet_infos
