/*
 * Gives the period point quest rows lookups by group and by type, on top of what DataManagerBase
 * offers.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/PeriodPointQuestData.h"

namespace tqv {

class PeriodPointQuestDataManager : public DataManagerBase<PeriodPointQuestData> {
public:
    PeriodPointQuestDataManager(const DataManager& owner, IByteReader& reader,
                                const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, PeriodPointQuestData::RecordName) {}

    // Null when no row has the group; the same holds for GetByType with its type.
    const PeriodPointQuestData* GetByGroupId(int groupId) const;
    const PeriodPointQuestData* GetByType(PeriodPointQuestType type) const;
};

}  // namespace tqv
