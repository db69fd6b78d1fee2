/*
 * Adds a lookup by skill and level to what DataManagerBase offers for the skill level table.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/SkillLevelData.h"

namespace tqv {

class SkillLevelDataManager : public DataManagerBase<SkillLevelData> {
public:
    SkillLevelDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, SkillLevelData::RecordName) {}

    // Null when the skill has no row for that level.
    const SkillLevelData* GetLevelData(int skillId, int level) const;
};

}  // namespace tqv
