#pragma once
// A reward granted by a request.
#include <cstdint>

#include "data/DataType.h"
#include "packets/FieldList.h"

namespace tqv {

struct RewardDataRecord {
    // Row of the table that `DataType` names.
    std::int32_t DataId = 0;
    tqv::DataType DataType = tqv::DataType::None;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    // Amount granted.
    std::int64_t RewardCount = 0;

    TQV_FIELDS(DataId, DataType, Id, PlayerId, RewardCount)
    bool operator==(const RewardDataRecord&) const = default;
};

}  // namespace tqv
