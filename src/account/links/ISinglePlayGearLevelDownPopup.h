#pragma once
// The gear level-down (and grade-down) popup.
#include <vector>

#include "account/PlayerGear.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv {

class ISinglePlayGearLevelDownPopup {
public:
    virtual ~ISinglePlayGearLevelDownPopup() = default;
    // Previews the level-down and grade-down of the gear; callers open the popup first.
    virtual void Build(const PlayerGear& gear) = 0;
    // Closes the popup and opens the result screen built from the amounts held before the reply
    // and the changed gear.
    virtual void CompleteLevelDown(const std::vector<PlayerCurrencyDataRecord>& crnData,
                                   const PlayerGearDataRecord& gearData) = 0;
};

}  // namespace tqv
