/*
 * Finds a reply's class name through the registry; a class outside the catalogue gives an empty
 * view.
 */
#include "packets/ReplyPacket.h"

#include "packets/PacketRegistry.h"

namespace tqv {

std::string_view ReplyPacket::ClassName() const {
    const PacketTypeInfo* info = PacketRegistry::Of(*this);
    return info != nullptr ? info->name : std::string_view();
}

}  // namespace tqv
