#pragma once
// One reward flag of the account: marks a reward that is no item of its own (a day of attendance, a
// quest-point reward of a day or week ...) as taken.
#include <cstdint>
#include <string>

#include "account/RecordEntity.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"

namespace tqv {

class PlayerRewardFlag : public RecordEntity<PlayerRewardFlagDataRecord> {
public:
    using RecordEntity::RecordEntity;

    std::int64_t Id() const { return GetRecord().Id; }
    // The table row the flag is about, when its type needs one.
    int DataId() const { return GetRecord().DataId; }
    bool IsReward() const { return GetRecord().IsReward; }
    tqv::RewardFlagType RewardFlagType() const { return GetRecord().RewardFlagType; }
    // Which day, week or step.
    const std::string& Value() const { return GetRecord().Value; }
};

}  // namespace tqv
