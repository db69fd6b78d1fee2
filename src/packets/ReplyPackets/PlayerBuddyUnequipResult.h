#pragma once
// Reply to PlayerBuddyUnequip.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerBuddyUnequipResult : ReplyPacket {
    // The equipment record after the change.
    std::optional<tqv::PlayerGearEquipDataRecord> PlayerGearEquipDataRecord;

    TQV_FIELDS(PlayerGearEquipDataRecord)
    bool operator==(const PlayerBuddyUnequipResult&) const = default;
};

}  // namespace tqv::ReplyPackets
