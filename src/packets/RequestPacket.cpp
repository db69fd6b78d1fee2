/*
 * Looks up a request's name by its runtime type, yielding an empty view when the registry returns
 * null.
 */
#include "packets/RequestPacket.h"

#include "packets/PacketRegistry.h"

namespace tqv {

std::string_view RequestPacket::Name() const {
    const PacketTypeInfo* info = PacketRegistry::Of(*this);
    return info != nullptr ? info->name : std::string_view();
}

}  // namespace tqv
