/*
 * Manages the MobSkillPatternData table, where several rows can together make up one pattern.
 */
#pragma once
#include <string>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/MobSkillPatternData.h"

namespace tqv {

class MobSkillPatternDataManager : public DataManagerBase<MobSkillPatternData> {
public:
    MobSkillPatternDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, MobSkillPatternData::RecordName) {}

    // patternId is matched against PatternId, not the row's Id, so the result can hold several
    // rows.
    std::vector<const MobSkillPatternData*> GetAllByPatternId(int patternId) const;
};

}  // namespace tqv
