#include "skills/buddy/BuddySkillContent.h"

namespace tqv {

void RegisterBuddySkillContent() {}

}  // namespace tqv
