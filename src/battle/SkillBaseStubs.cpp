#include "battle/BuddySkill.h"
#include "battle/SinglePlayMobSkill.h"

namespace tqv {

void BuddySkill::Init(Buddy* o, int id) {
    owner = o;
    skillId = id;
}
void BuddySkill::ClearProc() {}

void SinglePlayMobSkill::Init(Mob* o) {
    owner = o;
}
void SinglePlayMobSkill::Cancle(Mob*) {}

}  // namespace tqv
