#pragma once
// A drop granted by a run, a patrol or a gacha draw.
#include <cstdint>

#include "data/DataType.h"
#include "packets/FieldList.h"

namespace tqv {

struct ValuableDropResultDataRecord {
    // Row of the table that `DataType` names.
    std::int32_t DataId = 0;
    tqv::DataType DataType = tqv::DataType::None;
    std::int64_t Id = 0;
    // Granted by a gacha ceiling.
    bool IsCeiling = false;
    std::int64_t PlayerId = 0;
    // Amount granted.
    std::int64_t RewardCount = 0;

    TQV_FIELDS(DataId, DataType, Id, IsCeiling, PlayerId, RewardCount)
    bool operator==(const ValuableDropResultDataRecord&) const = default;
};

}  // namespace tqv
