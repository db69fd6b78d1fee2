#include "battle/Buddy.h"

namespace tqv {

void Buddy::Init(const BuddyData& data, int lvl, SinglePlayer*, platform::GameObject*) {
    buddyData = &data;
    level = lvl;
}
void Buddy::StartAttack() {}
void Buddy::SkillLevelUp() {}
void Buddy::ClearSkill() {}
float Buddy::Damage() const {
    return buddyData ? buddyData->BaseDamage + buddyData->DamageAdd * (level - 1) : 0;
}
int Buddy::Id() const {
    return buddyData ? buddyData->Id : 0;
}

}  // namespace tqv
