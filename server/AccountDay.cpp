/*
 * Splits time into UTC days and moves an account on to the current one. Roll changes just the
 * record passed in, so its caller has to save the account when it returns true.
 */
#include "AccountDay.h"

#include <chrono>

namespace tqv::server {

std::int64_t AccountDay::DayOf(DateTime time) {
    return time.DayNumber();
}

DateTime AccountDay::NextDayStart(DateTime time) {
    return time.Date() + std::chrono::days(1);
}

bool AccountDay::Roll(AccountRecord& account, DateTime now) {
    const std::int64_t today = DayOf(now);
    // An equal or earlier day changes nothing, even if the clock went back. After a gap of five
    // days the login days still grow by one.
    if (today <= account.countedDay) {
        return false;
    }
    account.countedDay = today;
    account.loginDays += 1;
    account.energyAdCount = 0;
    account.energyDiaCount = 0;
    return true;
}

}  // namespace tqv::server
