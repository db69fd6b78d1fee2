#pragma once
// The reward popup: a point slot when the point is above 0, then the rewards slot by slot.
#include <vector>

#include "packets/records/RewardDataRecord.h"

namespace tqv {

class ISinglePlayQuestAchievementResultPopup {
public:
    virtual ~ISinglePlayQuestAchievementResultPopup() = default;
    virtual void Build(int point, const std::vector<RewardDataRecord>& rewards) = 0;
};

}  // namespace tqv
