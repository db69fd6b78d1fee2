#include "skills/mob/MobSkillContent.h"

namespace tqv {

void RegisterMobSkillContent() {}

}  // namespace tqv
