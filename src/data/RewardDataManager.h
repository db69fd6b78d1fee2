#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/RewardData.h"

namespace tqv {

class RewardDataManager : public DataManagerBase<RewardData> {
public:
    RewardDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, RewardData::RecordName) {}

    // The group's first row; for groups that hold a single reward.
    const RewardData* GetDataByGroupId(int groupId) const;
    std::vector<const RewardData*> GetAllByGroupId(int groupId) const;
};

}  // namespace tqv
