#pragma once
// The account's draws of one gacha pool.
#include "account/RecordEntity.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"

namespace tqv {

class PlayerGachaInformation : public RecordEntity<PlayerGachaInformationDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
