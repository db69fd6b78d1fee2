#pragma once
#include <string>
#include <vector>

#include "data/AchievementData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class AchievementDataManager : public DataManagerBase<AchievementData> {
public:
    AchievementDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, AchievementData::RecordName) {}

    std::vector<const AchievementData*> GetAllByQuestType(QuestType questType) const;
    // The next step of the same chain (Step + 1 in the same GroupId); null after the last.
    const AchievementData* GetNext(const AchievementData& achievement) const;
};

}  // namespace tqv
