/*
 * Turns the CheatRequestPacketTypes list into PacketTypeInfo entries of the CheatRequest family.
 */
#include "packets/PacketCatalogue.h"
#include "packets/PacketTypeInfoMaker.h"

namespace tqv::packet_infos {

std::vector<PacketTypeInfo> CheatRequests() {
    return InfosOf(CheatRequestPacketTypes{}, PacketFamily::CheatRequest);
}

}  // namespace tqv::packet_infos
