#pragma once
// One evolve step the account has taken.
#include <cstdint>

#include "account/RecordEntity.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::Entities {

class PlayerEvolve : public RecordEntity<PlayerEvoloveDataRecord> {
public:
    using RecordEntity::RecordEntity;

    // The evolve table row of the step.
    std::int32_t DataId() const { return GetRecord().DataId; }
};

}  // namespace tqv::Entities
