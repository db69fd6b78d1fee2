/*
 * Binds DataManagerBase to the weekly quest reward rows and passes their RecordName to it; it adds
 * no lookup of its own.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/WeeklyQuestRewardData.h"

namespace tqv {

class WeeklyQuestRewardDataManager : public DataManagerBase<WeeklyQuestRewardData> {
public:
    WeeklyQuestRewardDataManager(const DataManager& owner, IByteReader& reader,
                                 const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, WeeklyQuestRewardData::RecordName) {}
};

}  // namespace tqv
