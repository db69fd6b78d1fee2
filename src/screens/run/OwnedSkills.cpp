/*
 * Reads levels and data records from a character's skill list, tolerating a missing character and
 * empty entries.
 */
#include "screens/run/OwnedSkills.h"

#include "battle/PlayerSkill.h"
#include "battle/SinglePlayer.h"

namespace tqv {

int OwnedSkillLevel(const SinglePlayer* player, int skillId) {
    if (!player)
        return 0;
    // The first matching entry decides the level, even if the id occurs again.
    for (const PlayerSkill* skill : player->playerSkills)
        if (skill && skill->skillId == skillId)
            return skill->level;
    return 0;
}

std::vector<const SkillData*> OwnedSkillDatas(const SinglePlayer* player) {
    std::vector<const SkillData*> datas;
    if (!player)
        return datas;
    // Entries without data are skipped, so positions here may differ from those in playerSkills.
    for (const PlayerSkill* skill : player->playerSkills)
        if (skill && skill->skillData)
            datas.push_back(skill->skillData);
    return datas;
}

const SkillData* OwnedBaseSkill(const SinglePlayer* player) {
    return player && player->basePlayerSkill ? player->basePlayerSkill->skillData : nullptr;
}

}  // namespace tqv
