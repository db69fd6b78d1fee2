#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The newbie week quest: opened once per account, its modules claimed day by day, its point
// rewards claimed at their thresholds.
class PeriodPointQuestHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
