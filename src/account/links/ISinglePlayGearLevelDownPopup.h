#pragma once
// The gear level-down (and grade-down) popup.
#include <vector>

#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv {

class PlayerGear;

class ISinglePlayGearLevelDownPopup {
public:
    virtual ~ISinglePlayGearLevelDownPopup() = default;
    // Shows the previews of the gear on the current tab; callers open the popup first.
    virtual void Build(const PlayerGear& gear) = 0;
    // Closes the popup and opens the result screen built from the amounts held before the reply
    // and the changed gear.
    virtual void CompleteLevelDown(const std::vector<PlayerCurrencyDataRecord>& crnData,
                                   const PlayerGearDataRecord& gearData) = 0;
};

}  // namespace tqv
