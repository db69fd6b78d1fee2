/*
 * Finds attendance rewards by day and derives the cycle length from the rows.
 */
#include "data/AttendanceRewardDataManager.h"

#include <algorithm>

namespace tqv {

int AttendanceRewardDataManager::GetMaxDays() const {
    int maxDays = 0;
    for (const AttendanceRewardData& row : All()) {
        maxDays = std::max(maxDays, row.Day);
    }
    return maxDays;
}

const AttendanceRewardData* AttendanceRewardDataManager::GetDataByDay(int day) const {
    // The day is not wrapped here: one beyond GetMaxDays finds no row.
    return FindFirst([&](const AttendanceRewardData& row) { return row.Day == day; });
}

}  // namespace tqv
