#pragma once
// The account's daily shop of the day.
#include "account/RecordEntity.h"
#include "packets/records/PlayerDailyShopDataRecord.h"

namespace tqv {

class PlayerDailyShop : public RecordEntity<PlayerDailyShopDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
