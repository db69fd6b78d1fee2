#pragma once
// One evolve step taken.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerEvoloveDataRecord {
    // Evolve table row taken.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(DataId, Id, PlayerId)
    bool operator==(const PlayerEvoloveDataRecord&) const = default;
};

}  // namespace tqv
