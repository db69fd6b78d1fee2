#pragma once
// One achievement of the account.
#include "account/RecordEntity.h"
#include "packets/records/PlayerAchievementDataRecord.h"

namespace tqv {

class PlayerAchievement : public RecordEntity<PlayerAchievementDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
