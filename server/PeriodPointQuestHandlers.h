#pragma once
#include <optional>

#include "HandlerTable.h"
#include "RequestContext.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"

namespace tqv::server {

// The newbie week quest: opened once per account, its modules claimed day by day, its point
// rewards claimed at their thresholds.
class PeriodPointQuestHandlers {
public:
    static void Register(HandlerTable& table);

    // The account's quest of the period quest row; none when it has not opened it.
    static std::optional<PlayerPeriodPointQuestDataRecord> QuestOf(RequestContext& context, int questDataId);
};

}  // namespace tqv::server
