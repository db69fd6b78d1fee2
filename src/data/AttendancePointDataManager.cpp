/*
 * Maps a count of login days to a reward row, by remainder or, on multiples of ten, by a repeating
 * sequence.
 */
#include "data/AttendancePointDataManager.h"

#include <algorithm>

namespace tqv {

const AttendancePointData* AttendancePointDataManager::GetByDays(int days) const {
    if (days % 10 != 0) {
        const int remainder = days % 10;
        return FindFirst([&](const AttendancePointData& row) { return row.RemainderOfTen == remainder; });
    }
    const int maxSequence = GetMaxDividedByTenSequence();
    const int blocksOfTen = days / 10;
    // With a maximum of 3, day 30 gives sequence 3 and day 40 gives 1; day 0 has no full block and
    // takes the maximum.
    const int sequence = blocksOfTen == 0 ? maxSequence : CycledTenthSequence(blocksOfTen, maxSequence);
    return FindFirst([&](const AttendancePointData& row) { return row.DividedByTenSequence == sequence; });
}

int AttendancePointDataManager::GetMaxDividedByTenSequence() const {
    int maxSequence = 0;
    for (const AttendancePointData& row : All()) {
        maxSequence = std::max(maxSequence, row.DividedByTenSequence);
    }
    return maxSequence;
}

int AttendancePointDataManager::CycledTenthSequence(int blocksOfTen, int maxSequence) {
    // This also keeps the modulo below from dividing by zero.
    if (maxSequence <= 0 || blocksOfTen <= 0) {
        return blocksOfTen;
    }
    // Sequences count from 1, so a remainder of 0 stands for the last one.
    const int cycled = blocksOfTen % maxSequence;
    return cycled == 0 ? maxSequence : cycled;
}

}  // namespace tqv
