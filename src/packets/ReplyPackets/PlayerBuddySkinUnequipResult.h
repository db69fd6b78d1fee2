#pragma once
// Reply to PlayerBuddySkinUnequip.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerBuddySkinUnequipResult : ReplyPacket {
    // The equipment record after the change.
    std::optional<tqv::PlayerGearEquipDataRecord> PlayerGearEquipDataRecord;

    TQV_FIELDS(PlayerGearEquipDataRecord)
    bool operator==(const PlayerBuddySkinUnequipResult&) const = default;
};

}  // namespace tqv::ReplyPackets
