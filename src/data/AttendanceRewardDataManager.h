#pragma once
#include <string>

#include "data/AttendanceRewardData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class AttendanceRewardDataManager : public DataManagerBase<AttendanceRewardData> {
public:
    AttendanceRewardDataManager(const DataManager& owner, IByteReader& reader,
                                const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, AttendanceRewardData::RecordName) {}

    // The length of the attendance cycle: the greatest Day; 0 on an empty table.
    int GetMaxDays() const;
    const AttendanceRewardData* GetDataByDay(int day) const;
};

}  // namespace tqv
