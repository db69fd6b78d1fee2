#pragma once
// One daily quest of the account.
#include "account/RecordEntity.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"

namespace tqv {

class PlayerDailyQuest : public RecordEntity<PlayerDailyQuestDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
