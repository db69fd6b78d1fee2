/*
 * Binds the shared table manager to daily quest reward rows, with no lookups by points or group
 * added here.
 */
#pragma once
#include <string>

#include "data/DailyQuestRewardData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class DailyQuestRewardDataManager : public DataManagerBase<DailyQuestRewardData> {
public:
    DailyQuestRewardDataManager(const DataManager& owner, IByteReader& reader,
                                const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, DailyQuestRewardData::RecordName) {}
};

}  // namespace tqv
