#pragma once
#include <string>

#include "data/AttendancePointData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class AttendancePointDataManager : public DataManagerBase<AttendancePointData> {
public:
    AttendancePointDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, AttendancePointData::RecordName) {}

    // The point reward of that accumulated login day: by the remainder of ten, and for the tenth
    // days by the repeating sequence of tenth-day rows. Null when no row matches.
    const AttendancePointData* GetByDays(int days) const;
    // The greatest DividedByTenSequence; 0 on an empty table.
    int GetMaxDividedByTenSequence() const;
    // Place in the repeating sequence of tenth-day rows after that many whole blocks of ten login
    // days: blocks mod max, or max for a full turn; 0 for no block; the block count itself when
    // there are no tenth-day rows.
    static int CycledTenthSequence(int blocksOfTen, int maxSequence);
};

}  // namespace tqv
