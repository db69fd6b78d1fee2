/*
 * Binds the quest module table to DataManagerBase and adds two filters that return pointers to the
 * matching rows rather than copies.
 */
#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/PeriodPointQuestModuleData.h"

namespace tqv {

class PeriodPointQuestModuleDataManager : public DataManagerBase<PeriodPointQuestModuleData> {
public:
    PeriodPointQuestModuleDataManager(const DataManager& owner, IByteReader& reader,
                                      const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, PeriodPointQuestModuleData::RecordName) {}

    // The argument is compared with PeriodPointQuestGroupId, not with the row's own Id.
    std::vector<const PeriodPointQuestModuleData*> GetAllByGroupId(int groupId) const;
    std::vector<const PeriodPointQuestModuleData*> GetAllByQuestType(QuestType questType) const;
};

}  // namespace tqv
