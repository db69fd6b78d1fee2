#pragma once
// One weekly quest of the account.
#include "account/RecordEntity.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv {

class PlayerWeeklyQuest : public RecordEntity<PlayerWeeklyQuestDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
