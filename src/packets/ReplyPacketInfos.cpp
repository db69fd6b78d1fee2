/*
 * Expands the list of reply classes into their catalogue entries, in list order.
 */
#include "packets/PacketCatalogue.h"
#include "packets/PacketTypeInfoMaker.h"

namespace tqv::packet_infos {

std::vector<PacketTypeInfo> Replies() {
    return InfosOf(ReplyPacketTypes{}, PacketFamily::Reply);
}

}  // namespace tqv::packet_infos
