#pragma once
// Reply to PlayerBuddyEquip.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerBuddyEquipResult : ReplyPacket {
    // The equipment record after the change.
    std::optional<tqv::PlayerGearEquipDataRecord> PlayerGearEquipDataRecord;

    TQV_FIELDS(PlayerGearEquipDataRecord)
    bool operator==(const PlayerBuddyEquipResult&) const = default;
};

}  // namespace tqv::ReplyPackets
