/*
 * Ties the shared table manager to daily quest rows and adds a lookup by quest type.
 */
#pragma once
#include <string>
#include <vector>

#include "data/DailyQuestData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class DailyQuestDataManager : public DataManagerBase<DailyQuestData> {
public:
    DailyQuestDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, DailyQuestData::RecordName) {}

    // Returns a list because several quests may share a type.
    std::vector<const DailyQuestData*> GetAllByQuestType(QuestType questType) const;
};

}  // namespace tqv
