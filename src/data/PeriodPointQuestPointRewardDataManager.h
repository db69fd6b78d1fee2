/*
 * Provides the point reward rows through DataManagerBase, with a filter for those that belong to
 * one quest group.
 */
#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/PeriodPointQuestPointRewardData.h"

namespace tqv {

class PeriodPointQuestPointRewardDataManager : public DataManagerBase<PeriodPointQuestPointRewardData> {
public:
    PeriodPointQuestPointRewardDataManager(const DataManager& owner, IByteReader& reader,
                                           const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, PeriodPointQuestPointRewardData::RecordName) {}

    // The group is PeriodPointQuestGroupId; RewardDataGroupId takes no part in the match.
    std::vector<const PeriodPointQuestPointRewardData*> GetAllByGroupId(int groupId) const;
};

}  // namespace tqv
