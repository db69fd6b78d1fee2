/*
 * Acknowledges a tutorial request with no fields beyond those of the ReplyPacket base.
 */
#pragma once
// Reply to PlayerTutorial.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct PlayerTutorialResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const PlayerTutorialResult&) const = default;
};

}  // namespace tqv::ReplyPackets
