#pragma once
// What the run's screens read of the character's owned skills, from its ordered skill list.
#include <vector>

#include "data/SkillData.h"

namespace tqv {

class SinglePlayer;

// The owned level of the skill; 0 when not owned or without a character.
int OwnedSkillLevel(const SinglePlayer* player, int skillId);
// The records of the owned skills, in the character's order.
std::vector<const SkillData*> OwnedSkillDatas(const SinglePlayer* player);
// The record of the character's own base skill; none without one.
const SkillData* OwnedBaseSkill(const SinglePlayer* player);

}  // namespace tqv
