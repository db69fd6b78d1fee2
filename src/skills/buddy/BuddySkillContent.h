#pragma once
// Registers the templates of the buddies' skills and their projectiles, pooled in "IngameRes".
namespace tqv {

void RegisterBuddySkillContent();

}  // namespace tqv
