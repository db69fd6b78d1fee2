#include "AccountDay.h"

#include <chrono>

namespace tqv::server {
namespace {

constexpr std::int64_t kTicksPerDay =
    std::chrono::duration_cast<DateTime::Duration>(std::chrono::days(1)).count();

}  // namespace

std::int64_t AccountDay::DayOf(DateTime time) {
    return time.Ticks() / kTicksPerDay;
}

DateTime AccountDay::NextDayStart(DateTime time) {
    return DateTime::FromTicks((DayOf(time) + 1) * kTicksPerDay);
}

bool AccountDay::Roll(AccountRecord& account, DateTime now) {
    const std::int64_t today = DayOf(now);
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
