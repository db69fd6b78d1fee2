/*
 * Gives access to the weekly quest rows and adds a lookup by quest type to what DataManagerBase
 * offers.
 */
#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/WeeklyQuestData.h"

namespace tqv {

class WeeklyQuestDataManager : public DataManagerBase<WeeklyQuestData> {
public:
    WeeklyQuestDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, WeeklyQuestData::RecordName) {}

    // Returns a list because several quests may have the same type and differ in their Value or
    // points.
    std::vector<const WeeklyQuestData*> GetAllByQuestType(QuestType questType) const;
};

}  // namespace tqv
