/*
 * Works out attendance days and points from the login day count, the tables and the reward flags,
 * keeping no state of its own. Day rewards run in cycles as long as the table's highest day and
 * are reported as positions in the cycle; points run in blocks of ten and are reported as absolute
 * day numbers.
 */
#include "account/MyPlayerAttendanceComponent.h"

#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "platform/EngineLog.h"
#include "shared/RewardFlagValueHelper.h"

namespace tqv {
namespace {

constexpr int kPointBlockDays = 10;

const DataManager* Tables() {
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        platform::EngineLog::Error("ATTENDANCE TABLES ARE NOT LOADED");
    return tables;
}

int CycleDays() {
    const DataManager* tables = Tables();
    // Zero without tables; the callers return early on it, which also avoids a modulo by zero.
    return tables ? tables->AttendanceReward().GetMaxDays() : 0;
}

bool HasRewardFlag(const MyPlayer& owner, RewardFlagType type, const std::string& value) {
    return !owner.RewardFlag()->GetAllByTypeValue(type, value).empty();
}

// Positions 1 .. cycle whose day, counted from the cycle's first day, is reached and whose reward
// is taken (or not, as asked).
std::vector<int> CyclePositions(const MyPlayer& owner, int firstDay, int loginDays, int cycle, bool taken) {
    std::vector<int> positions;
    for (int position = 1; position <= cycle; ++position) {
        // Flags are kept by absolute day, so a new cycle starts untaken. With first day 8,
        // position 3 is day 10.
        const int day = firstDay + position - 1;
        if (day > loginDays)
            continue;
        const bool rewarded = HasRewardFlag(owner, RewardFlagType::Attendance,
                                            RewardFlagValueHelper::GetAttendanceRewardValue(day));
        if (rewarded == taken)
            positions.push_back(position);
    }
    return positions;
}

enum class Taken { Either, No, Yes };

// Days of the current block of ten that have a point row, reached (unless all) and matching taken.
std::vector<int> BlockPoints(const MyPlayer& owner, bool reachedOnly, Taken taken) {
    std::vector<int> days;
    const DataManager* tables = Tables();
    if (!tables)
        return days;
    const int loginDays = owner.Spec()->LoginDays();
    // Subtracting one keeps day 20 in its own block: 19 / 10 * 10 is 10, so days 11 to 20. Day 21
    // gives 20, so days 21 to 30.
    const int blockStart = (loginDays - 1) / kPointBlockDays * kPointBlockDays;
    for (int day = blockStart + 1; day <= blockStart + kPointBlockDays; ++day) {
        // A day without a point row is left out even when unreached days are wanted.
        if ((reachedOnly && day > loginDays) || !tables->AttendancePoint().GetByDays(day))
            continue;
        if (taken != Taken::Either) {
            const bool rewarded = HasRewardFlag(owner, RewardFlagType::AttendancePoint,
                                                RewardFlagValueHelper::GetAttendancePointValue(day));
            if (rewarded != (taken == Taken::Yes))
                continue;
        }
        days.push_back(day);
    }
    return days;
}

}  // namespace

// Counts from zero: a cycle of 7 gives 0 to 6, while the rewardable and rewarded lists use
// positions from 1.
std::vector<int> MyPlayerAttendanceComponent::GetRewardDays() const {
    std::vector<int> days;
    for (int day = 0, cycle = CycleDays(); day < cycle; ++day)
        days.push_back(day);
    return days;
}

std::vector<int> MyPlayerAttendanceComponent::GetRewardableDays() const {
    const int cycle = CycleDays();
    if (cycle <= 0)
        return {};
    const int loginDays = Owner().Spec()->LoginDays();
    int intoCycle = loginDays % cycle;
    // The last day of a cycle has remainder 0 but is a full cycle in. With a cycle of 7, login day
    // 14 becomes 7 and the first day is 14 + 1 - 7 = 8; day 10 gives 3 and also 8.
    if (intoCycle == 0)
        intoCycle = cycle;
    return CyclePositions(Owner(), loginDays + 1 - intoCycle, loginDays, cycle, false);
}

std::vector<int> MyPlayerAttendanceComponent::GetRewardedDays() const {
    const int cycle = CycleDays();
    if (cycle <= 0)
        return {};
    const int loginDays = Owner().Spec()->LoginDays();
    // From login day 1 on, this finds the same first day as GetRewardableDays: for day 14 and a
    // cycle of 7, 14 - 13 % 7 = 8.
    return CyclePositions(Owner(), loginDays - (loginDays - 1) % cycle, loginDays, cycle, true);
}

std::vector<int> MyPlayerAttendanceComponent::GetAllRewardPoints() const {
    return BlockPoints(Owner(), false, Taken::Either);
}

std::vector<int> MyPlayerAttendanceComponent::GetRewardPoints() const {
    // On login day 23 this covers days 21 to 23, and the two lists below split it by whether the
    // point was taken.
    return BlockPoints(Owner(), true, Taken::Either);
}

std::vector<int> MyPlayerAttendanceComponent::GetRewardablePoints() const {
    return BlockPoints(Owner(), true, Taken::No);
}

std::vector<int> MyPlayerAttendanceComponent::GetRewardedPoints() const {
    return BlockPoints(Owner(), true, Taken::Yes);
}

}  // namespace tqv
