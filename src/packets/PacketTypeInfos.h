#pragma once
// The type information of every packet of one family, in catalogue order. Each family is made in
// a file of its own (PacketTypeInfoMaker.h), so that the families' JSON readers and writers compile
// side by side.
#include <vector>

#include "packets/PacketTypeInfo.h"

namespace tqv::packet_infos {

std::vector<PacketTypeInfo> Requests();
std::vector<PacketTypeInfo> Replies();
std::vector<PacketTypeInfo> CheatRequests();
std::vector<PacketTypeInfo> CheatReplies();

}  // namespace tqv::packet_infos
