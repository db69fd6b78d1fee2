#pragma once
// The account's counters of the day.
#include <cstdint>

#include "account/RecordEntity.h"
#include "data/PatrolGoldShopFreeType.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "shared/SharedUtilities.h"

namespace tqv {

class PlayerDailyInfo : public RecordEntity<PlayerDailyInfoDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    // Free patrol-gold offers taken today.
    int PatrolGoldShopFreeCount() const { return GetRecord().PatrolGoldShopFreeCount; }
    // The state of the free patrol-gold offer on the shop screen.
    PatrolGoldShopFreeType GetPatrolGoldShopFreeType() const {
        return SharedUtilities::GetPatrolGoldShopFreeType(PatrolGoldShopFreeCount());
    }
};

}  // namespace tqv
