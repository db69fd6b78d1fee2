#pragma once
// Reply to NameChange.
#include <string>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct NameChangeResult : ReplyPacket {
    // The name now held.
    std::string Name;

    TQV_FIELDS(Name)
    bool operator==(const NameChangeResult&) const = default;
};

}  // namespace tqv::ReplyPackets
