#pragma once
// The account's quests as records: the day's daily quests and the week's weekly quests (both
// made afresh from their tables when a new UTC day or week begins, valid until its end), one
// achievement record per chain (it steps on along the chain as steps are claimed) and the modules
// of the period point quests it opened. Throws SqlError.
#include <cstdint>
#include <string>
#include <vector>

#include "RequestContext.h"
#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv::server {

// When the account's current quest day and week end; kept once per account.
struct QuestPeriodRecord {
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    DateTime DayUntilAt;
    DateTime WeekUntilAt;

    TQV_FIELDS(Id, PlayerId, DayUntilAt, WeekUntilAt)
};

class QuestStore {
public:
    // Brings the account's quests up to now: a new day's daily quests (and the day's login
    // counted), a new week's weekly quests, an achievement for every chain not yet begun. The
    // records it makes go to the request's progress. Writes only when something is new.
    static void StartDay(RequestContext& context);

    // 00:00 UTC of the coming Monday: the end of the quest week (a week from today on a Monday).
    static DateTime WeekEnd(DateTime now);
    // The value of the day's and of the week's quest point reward flags: the date their quests end.
    static std::string DailyFlagValue(DateTime now);
    static std::string WeeklyFlagValue(DateTime now);
};

}  // namespace tqv::server
