#pragma once
#include "HandlerTable.h"
#include "RequestContext.h"
#include "data/GearGradeType.h"

namespace tqv::server {

// Wearing gear, raising and lowering its level, merging gears into a higher grade and taking a
// grade back.
class GearHandlers {
public:
    static void Register(HandlerTable& table);

    // Counts a gear the account gained, for the quests that count gear and gear of a grade family.
    static void CountGearGained(RequestContext& context, GearGradeType grade);
    // Raises the quests on the summed level of the gear worn to what is worn now.
    static void ReachEquippedLevels(RequestContext& context);
};

}  // namespace tqv::server
