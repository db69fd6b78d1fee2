/*
 * Collects the skill rows that share a PatternId, however many there are.
 */
#include "data/MobSkillPatternDataManager.h"

namespace tqv {

std::vector<const MobSkillPatternData*> MobSkillPatternDataManager::GetAllByPatternId(int patternId) const {
    return FindAll([&](const MobSkillPatternData& row) { return row.PatternId == patternId; });
}

}  // namespace tqv
