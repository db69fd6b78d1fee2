#pragma once
// What the account has equipped: gear per part, buddies per slot and the worn buddy skin.
#include <cstdint>
#include <utility>
#include <vector>

#include "data/GearPartType.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerGearEquipDataRecord {
    // Buddy id in each buddy slot, in slot order (0: empty).
    std::vector<std::int64_t> EquipBuddyIds;
    // Equipped gear: pairs of `GearPartType` and gear record id.
    std::vector<std::pair<tqv::GearPartType, std::int64_t>> EquipInformations;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    // The buddy whose look the player wears (0: none).
    std::int64_t SkinBuddyId = 0;

    TQV_FIELDS(EquipBuddyIds, EquipInformations, Id, PlayerId, SkinBuddyId)
    bool operator==(const PlayerGearEquipDataRecord&) const = default;
};

}  // namespace tqv
