#pragma once
// The account's day, counted in UTC: the daily counters restart and the login days grow by one
// on the first request of each new day.
#include <cstdint>

#include "AccountRecord.h"
#include "packets/DateTime.h"

namespace tqv::server {

class AccountDay {
public:
    static std::int64_t DayOf(DateTime time);
    // 00:00 UTC of the day after time.
    static DateTime NextDayStart(DateTime time);
    // Starts the new day when now is past the day last counted; true when the account changed.
    static bool Roll(AccountRecord& account, DateTime now);
};

}  // namespace tqv::server
