#pragma once
// One reward attached to a mail.
#include <cstdint>

#include "data/DataType.h"
#include "packets/FieldList.h"

namespace tqv {

struct RewardInformation {
    // Amount.
    std::int64_t Amount = 0;
    // Row of the table that `DataType` names.
    std::int32_t DataId = 0;
    tqv::DataType DataType = tqv::DataType::None;

    TQV_FIELDS(Amount, DataId, DataType)
    bool operator==(const RewardInformation&) const = default;
};

}  // namespace tqv
