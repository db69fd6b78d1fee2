/*
 * Builds the type infos for the catalogue's request types under the Request family.
 */
#include "packets/PacketCatalogue.h"
#include "packets/PacketTypeInfoMaker.h"

namespace tqv::packet_infos {

std::vector<PacketTypeInfo> Requests() {
    return InfosOf(RequestPacketTypes{}, PacketFamily::Request);
}

}  // namespace tqv::packet_infos
