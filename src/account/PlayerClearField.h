#pragma once
// A chapter the account has played: cleared or not, the best time and the first-clear rewards taken.
#include <cstdint>
#include <vector>

#include "account/RecordEntity.h"
#include "packets/records/PlayerClearFieldDataRecord.h"

namespace tqv {

class PlayerClearField : public RecordEntity<PlayerClearFieldDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    // The chapter row's id.
    std::int32_t DataId() const { return GetRecord().DataId; }
    bool IsClear() const { return GetRecord().IsClear; }
    float BestMinutes() const { return GetRecord().BestMinutes; }
    const std::vector<std::int32_t>& FirstRewardDataIds() const { return GetRecord().FirstRewardDataIds; }
};

}  // namespace tqv
