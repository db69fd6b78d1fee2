#pragma once
// One evolve step the account has taken.
#include "account/RecordEntity.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::Entities {

class PlayerEvolve : public RecordEntity<PlayerEvoloveDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv::Entities
