#include "skills/player/cooldown/SpellSkillContent.h"

namespace tqv {

void RegisterSpellSkillContent() {}

}  // namespace tqv
