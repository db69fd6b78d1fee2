/*
 * Ties the shared table manager to chapter first-reward rows and adds a lookup by group.
 */
#pragma once
#include <string>
#include <vector>

#include "data/ChapterFirstRewardData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class ChapterFirstRewardDataManager : public DataManagerBase<ChapterFirstRewardData> {
public:
    ChapterFirstRewardDataManager(const DataManager& owner, IByteReader& reader,
                                  const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ChapterFirstRewardData::RecordName) {}

    // Matches GroupId; the RewardGroupId in the same row is a separate field and plays no part
    // here.
    std::vector<const ChapterFirstRewardData*> GetAllByGroupId(int groupId) const;
};

}  // namespace tqv
