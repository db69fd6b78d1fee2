/*
 * Finds a skill's row for one level; both columns must match.
 */
#include "data/SkillLevelDataManager.h"

namespace tqv {

const SkillLevelData* SkillLevelDataManager::GetLevelData(int skillId, int level) const {
    return FindFirst([&](const SkillLevelData& row) { return row.SkillId == skillId && row.Level == level; });
}

}  // namespace tqv
