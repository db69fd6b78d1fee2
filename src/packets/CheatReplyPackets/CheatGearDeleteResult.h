/*
 * Carries a gear equip record along with the id of a removed gear.
 */
#pragma once
// Reply to the developer command CheatGearDelete.
#include <cstdint>
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerGearEquipDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatGearDeleteResult : ReplyPacket {
    // May be absent while RemovePlayerGearId is set; neither field depends on the other here.
    std::optional<tqv::PlayerGearEquipDataRecord> PlayerGearEquipDataRecord;
    std::int64_t RemovePlayerGearId = 0;

    TQV_FIELDS(PlayerGearEquipDataRecord, RemovePlayerGearId)
    bool operator==(const CheatGearDeleteResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
