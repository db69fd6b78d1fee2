#include "skills/player/cooldown/CooldownSkillContent.h"

namespace tqv {

void RegisterCooldownSkillContent() {}

}  // namespace tqv
