#pragma once
// A buddy the account has unlocked.
#include "account/RecordEntity.h"
#include "packets/records/PlayerBuddyDataRecord.h"

namespace tqv {

class PlayerBuddy : public RecordEntity<PlayerBuddyDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
