#pragma once
// The account's record of one chapter.
#include <cstdint>
#include <vector>

#include "data/FieldType.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerClearFieldDataRecord {
    // Best clear time in minutes.
    float BestMinutes = 0;
    // Chapter (chapter table id).
    std::int32_t DataId = 0;
    tqv::FieldType FieldType = tqv::FieldType::None;
    // Chapter first-clear reward rows already claimed.
    std::vector<std::int32_t> FirstRewardDataIds;
    std::int64_t Id = 0;
    // The chapter has been cleared.
    bool IsClear = false;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(BestMinutes, DataId, FieldType, FirstRewardDataIds, Id, IsClear, PlayerId)
    bool operator==(const PlayerClearFieldDataRecord&) const = default;
};

}  // namespace tqv
