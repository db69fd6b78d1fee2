/*
 * Loads a buddy skill's stats from its table row and works out its damage from the owner and the
 * level.
 */
#include "battle/BuddySkill.h"

#include <limits>

#include "battle/Buddy.h"
#include "data/DataManager.h"
#include "framework/Log.h"

namespace tqv {

void BuddySkill::Init(Buddy* o, int id) {
    owner = o;
    skillId = id;
    const DataManager* tables = DataManager::Instance();
    skillData = tables ? tables->BuddySkill().GetByDataId(id) : nullptr;
    // Skill objects come from a pool, so a level reached in earlier use must not carry over.
    level = 1;
    if (skillData) {
        damage = skillData->Damage;
        count = skillData->Count;
        duration = skillData->Duration;
        size = skillData->Size;
        stun = skillData->Stun;
        knockback = skillData->Knockback;
        angle = skillData->Angle;
        range = skillData->Range;
    } else {
        Log::Error("BuddySkillData " + std::to_string(id) + " IS NOT IN THE TABLE");
    }
    ResetSkill();
    // Set last, so it overrides whatever ResetSkill does to the counter.
    curCooltime = std::numeric_limits<float>::max();
}

void BuddySkill::ClearProc() {
    curCooltime = cooltime;
}

void BuddySkill::Levelup(int value) {
    level += value;
    ResetSkill();
}

// Damage 1.5, an owner's damage of 10 and level 2 give 30.
float BuddySkill::Damage() const {
    return owner ? damage * owner->Damage() * static_cast<float>(level) : 0;
}

}  // namespace tqv
