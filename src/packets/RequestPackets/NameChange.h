#pragma once
// Answered by NameChangeResult.
#include <string>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct NameChange : RequestPacket {
    // The new name.
    std::string PlayerName;

    TQV_FIELDS(PlayerName)
    bool operator==(const NameChange&) const = default;
};

}  // namespace tqv::RequestPackets
